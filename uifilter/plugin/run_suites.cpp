/*
 * Acquires the suites of a table one by one and publishes each through its global gSuite slot,
 * from which the rest of the code calls the host. The suites held are the first fHeldCount of the
 * table, so a failed Acquire can be resumed or undone from that count alone. The slots are shared
 * by the process: with two PRunSuites objects, the release of one would empty the slots of the
 * other.
 */
#include "uifilter/plugin/run_suites.h"

#include "core/host_interface/application_suites.h"
#include "core/host_interface/channel_ports_suite.h"
#include "core/host_interface/file_list_suite.h"
#include "core/host_interface/memory_suites.h"
#include "core/host_interface/scripting_suites.h"
#include "core/host_interface/text_suites.h"
#include "core/host_interface/toning_suite.h"
#include "core/host_link/host_call.h"
#include "engine/scripting/host_suites.h"

#include <span>
#include <utility>

namespace Project {

using namespace Lumetra;
using Orvix::CLumetraError;

namespace {

// The function pointer hides the suite's type, so that suites of different types fit in one table.
struct SuiteEntry {
    const char* name;
    std::int32_t version;
    void (*fillSlot)(const void* suite);
};

template <class Suite>
constexpr SuiteEntry kEntry{Suite::kName, Suite::kVersion,
                            [](const void* suite) { gSuite<Suite> = static_cast<const Suite*>(suite); }};

/// In the order in which they are acquired, and released too.
constexpr SuiteEntry kSuites[] = {
    kEntry<PluginsSuite>,          kEntry<DescriptorSuite>,   kEntry<ListSuite>,   kEntry<ReferenceSuite>,
    kEntry<ScriptingControlSuite>, kEntry<ChannelPortsSuite>, kEntry<ToningSuite>, kEntry<FileListSuite>,
    kEntry<HandleSuite>,           kEntry<ProgressSuite>,     kEntry<WorvelSuite>, kEntry<RapidpaneSuite4>,
};

}  // namespace

void PRunSuites::Acquire(const BasicSuite* basicSuite) {
    // While suites are held the first pointer stays, since Release must give them back to where
    // they came from.
    if (fHeldCount == 0) fBasicSuite = basicSuite;
    if (!Orvix::HasHostProcs(fBasicSuite, &BasicSuite::acquire)) throw CLumetraError{kResult_BadParameter};

    for (const SuiteEntry& entry : std::span{kSuites}.subspan(fHeldCount)) {
        const void* suite = nullptr;
        if (const Result refusal = fBasicSuite->acquire(entry.name, entry.version, &suite))
            throw CLumetraError{refusal};
        entry.fillSlot(suite);
        // Counted one at a time: if the eighth is refused, the count is 7, Release returns seven,
        // and another Acquire starts at the eighth.
        ++fHeldCount;
    }
}

void PRunSuites::Release() noexcept {
    // The count is zeroed first, so a second call, such as the destructor's, finds an empty span
    // and does not touch fBasicSuite.
    for (const SuiteEntry& entry : std::span{kSuites}.first(std::exchange(fHeldCount, 0))) {
        // Emptied before the release, so that no slot points to a suite already given back.
        entry.fillSlot(nullptr);
        Orvix::CallHost(fBasicSuite, &BasicSuite::release, entry.name, entry.version);
    }
}

}  // namespace Project
