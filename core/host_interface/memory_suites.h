#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

struct BufferSuite {
    static constexpr char kName[] = "Lumetra Buffer Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;

    /// Allocates `*size` bytes, or fewer but at least `minimum`, and stores how many. Null when there is no memory.
    Proc<void*(std::uint32_t* size, std::uint32_t minimum)> allocate{};
    /// Frees `*memory` and makes it null.
    Proc<void(void** memory)> free{};
};
static_assert(offsetof(BufferSuite, allocate) == ProcOffset(0));
static_assert(offsetof(BufferSuite, free) == ProcOffset(1));

/// The same handles as those of the handle table.
struct HandleSuite {
    static constexpr char kName[] = "Lumetra Handle Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;

    /// Null when there is no memory.
    Proc<Handle(std::int32_t size)> make{};
    Proc<void(Handle)> dispose{};
    Proc<std::int32_t(Handle)> getSize{};
    Proc<void*(Handle)> lock{};
    Proc<void(Handle)> unlock{};
};
static_assert(offsetof(HandleSuite, make) == ProcOffset(0));
static_assert(offsetof(HandleSuite, dispose) == ProcOffset(1));
static_assert(offsetof(HandleSuite, getSize) == ProcOffset(2));
static_assert(offsetof(HandleSuite, lock) == ProcOffset(3));
static_assert(offsetof(HandleSuite, unlock) == ProcOffset(4));

}  // namespace Lumetra
