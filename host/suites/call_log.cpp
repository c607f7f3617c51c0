#include "host/suites/call_log.h"

#include <algorithm>
#include <string>

namespace StandIn {

using Lumetra::kResult_NoError;
using Lumetra::Result;

std::size_t CallLog::Count(std::string_view name) const {
    return std::ranges::count(fNames, name);
}

void CallLog::Fail(std::size_t nth, Result error) {
    fJudge = [=, this](std::string_view) { return fNames.size() == nth ? error : kResult_NoError; };
}

void CallLog::Fail(std::string_view name, std::size_t nth, Result error) {
    fJudge = [this, failing = std::string{name}, nth, error](std::string_view called) {
        return called == failing && Count(called) == nth ? error : kResult_NoError;
    };
}

Result CallLog::Admit(std::string_view name) {
    fNames.push_back(name);
    const Result verdict = fJudge ? fJudge(name) : kResult_NoError;
    fHasFailed |= verdict != kResult_NoError;
    return verdict;
}

}  // namespace StandIn
