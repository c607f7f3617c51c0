#pragma once

#include "host/suites/suite_state.h"

namespace StandIn {

Lumetra::Handle MakeTextHandle(SuiteState& state, const std::wstring& text);
/// Up to the terminator, or to the end of the handle.
std::wstring ReadTextHandle(SuiteState& state, Lumetra::Handle handle);

}  // namespace StandIn
