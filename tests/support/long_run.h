// The one setting that makes the tests which sample a large space go through all of it.
#pragma once

#include <cstdlib>
#include <string_view>

namespace Orvix {

/// True when the environment sets TONEFUSE_LONG to 1. Such a run is too long for CTest's time limit, and goes by hand.
inline bool IsLongRun() {
    const char* setting = std::getenv("TONEFUSE_LONG");
    return setting && std::string_view{setting} == "1";
}

}  // namespace Orvix
