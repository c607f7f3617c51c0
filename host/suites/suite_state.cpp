#include "host/suites/suite_state.h"

#include "host/system/failure.h"

namespace StandIn {
namespace {

SuiteState* gCurrent = nullptr;

}  // namespace

SuiteState::SuiteState() {
    if (gCurrent) throw Failure{"another session is still open"};
    gCurrent = this;
}

SuiteState::~SuiteState() {
    gCurrent = nullptr;
}

SuiteState* SuiteState::GetCurrent() {
    return gCurrent;
}

Holdings SuiteState::GetHoldings() const {
    Holdings holdings = acquiredSuites;
    holdings["handles"] = handles.CountIf([](const HandleBlock& block) { return !block.isHosts; });
    holdings["locked handles"] = handles.CountIf([](const HandleBlock& block) { return block.lockCount > 0; });
    holdings["descriptors"] = descriptors.GetCount();
    holdings["lists"] = lists.CountIf([](const ListEntry& list) { return !list.lender; });
    holdings["references"] = references.GetCount();
    holdings["buffers"] = static_cast<int>(buffers.size());
    holdings["misuses"] = misuseCount;
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

}  // namespace StandIn
