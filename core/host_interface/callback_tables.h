#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

/// How every callback table begins. A table may end after `count` procedures, and any of those may be null.
struct TableHeader {
    std::int16_t version{};
    std::int16_t count{};
};

/// A Boolean that is passed in 16 bits.
enum class MoveHigh : std::int16_t { No, Yes };

struct HandleProcs {
    TableHeader header;
    /// Null when there is no memory.
    Proc<Handle(std::int32_t size)> make{};
    Proc<void(Handle)> dispose{};
    Proc<std::int32_t(Handle)> getSize{};
    Proc<Result(Handle, std::int32_t size)> setSize{};
    /// The bytes stay where they are until the handle is unlocked.
    Proc<void*(Handle, MoveHigh)> lock{};
    Proc<void(Handle)> unlock{};
    /// Asks the host to free that much of its own memory.
    Proc<void(std::int32_t size)> recoverSpace{};
    /// Disposes of a handle that the host made for its own use.
    Proc<void(Handle)> disposeRegular{};
};
static_assert(offsetof(HandleProcs, make) == ProcOffset(1));
static_assert(offsetof(HandleProcs, dispose) == ProcOffset(2));
static_assert(offsetof(HandleProcs, getSize) == ProcOffset(3));
static_assert(offsetof(HandleProcs, setSize) == ProcOffset(4));
static_assert(offsetof(HandleProcs, lock) == ProcOffset(5));
static_assert(offsetof(HandleProcs, unlock) == ProcOffset(6));
static_assert(offsetof(HandleProcs, recoverSpace) == ProcOffset(7));
static_assert(offsetof(HandleProcs, disposeRegular) == ProcOffset(8));

/// A block of fixed size out of the host's buffer space.
using Buffer = struct OpaqueBuffer*;

struct BufferProcs {
    TableHeader header;
    Proc<Result(std::int32_t size, Buffer* buffer)> allocate{};
    Proc<void*(Buffer, MoveHigh)> lock{};
    Proc<void(Buffer)> unlock{};
    Proc<void(Buffer)> free{};
    /// The bytes that can still be allocated.
    Proc<std::int32_t()> getSpace{};
    /// Asks the host to keep that many bytes of buffer space ready.
    Proc<Result(std::int32_t size)> reserve{};
};
static_assert(offsetof(BufferProcs, allocate) == ProcOffset(1));
static_assert(offsetof(BufferProcs, lock) == ProcOffset(2));
static_assert(offsetof(BufferProcs, unlock) == ProcOffset(3));
static_assert(offsetof(BufferProcs, free) == ProcOffset(4));
static_assert(offsetof(BufferProcs, getSpace) == ProcOffset(5));
static_assert(offsetof(BufferProcs, reserve) == ProcOffset(6));

/// Data that the host stores with the document, by type and by an index that counts from 1.
struct ResourceProcs {
    TableHeader header;
    Proc<std::int16_t(Code type)> count{};
    /// The handle stays the host's.
    Proc<Handle(Code type, std::int16_t index)> get{};
    Proc<void(Code type, std::int16_t index)> remove{};
    /// Stores a copy.
    Proc<Result(Code type, Handle data)> add{};
};
static_assert(offsetof(ResourceProcs, count) == ProcOffset(1));
static_assert(offsetof(ResourceProcs, get) == ProcOffset(2));
static_assert(offsetof(ResourceProcs, remove) == ProcOffset(3));
static_assert(offsetof(ResourceProcs, add) == ProcOffset(4));

/// A property (properties.h) is either simple, a number, or complex, the bytes of a handle.
struct PropertyProcs {
    TableHeader header;
    /// Neither pointer is null. A complex value is a new handle, which the caller disposes of.
    Proc<Result(Code signature, Code key, std::int32_t index, std::intptr_t* simple, Handle* complex)> get{};
    /// The handle, null for a simple property, stays the caller's.
    Proc<Result(Code signature, Code key, std::int32_t index, std::intptr_t simple, Handle complex)> set{};
};
static_assert(offsetof(PropertyProcs, get) == ProcOffset(1));
static_assert(offsetof(PropertyProcs, set) == ProcOffset(2));

}  // namespace Lumetra
