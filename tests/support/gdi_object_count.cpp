#include "tests/support/gdi_object_count.h"

#include "core/platform/win32.h"

#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Orvix {
namespace {

struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    /// 0 in a free entry.
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userData;
};
static_assert(sizeof(GdiHandleEntry) == 24 && offsetof(GdiHandleEntry, type) == 14);

std::span<const GdiHandleEntry> GetGdiHandleTable() {
    constexpr std::size_t kOffsetInProcessBlock = 0xF8;
    constexpr std::size_t kEntryCount = 0x10000;
    const auto* processBlock = reinterpret_cast<const std::byte*>(::NtCurrentTeb()->ProcessEnvironmentBlock);
    const GdiHandleEntry* table;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): what the block holds there is the address of the table.
    std::memcpy(&table, processBlock + kOffsetInProcessBlock, sizeof table);
    return {table, kEntryCount};
}

}  // namespace

int CountGdiObjects() {
    if (const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(count);

    // Wine answers 0, but gives each process a handle table of its own.
    const auto isInUse = [](const GdiHandleEntry& entry) { return entry.type != 0; };
    return static_cast<int>(std::ranges::count_if(GetGdiHandleTable(), isInUse));
}

}  // namespace Orvix
