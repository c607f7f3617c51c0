#pragma once

#include "core/memory/block.h"

#include <atomic>
#include <cstdint>

namespace Orvix {

/// The text that copies of a CStr share; for CStr's own source files only.
/// The bytes are never empty, and are whole characters from first to last.
struct CStrData {
    static constexpr std::size_t kGranularity = 16;

    CObjectBlock bytes{0, kGranularity};
    std::uint32_t charCount = 0;
    std::atomic<std::uint32_t> references = 1;
};

}  // namespace Orvix
