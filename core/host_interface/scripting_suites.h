#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

// Scripting values are copied: a put stores a copy of what it is given, which stays the caller's, and replaces the
// key's earlier value. A get fails for a missing key or index, and for a value of another type.

/// A record of typed values by key.
using Descriptor = struct OpaqueDescriptor*;
/// A sequence of typed values.
using List = struct OpaqueList*;
using Reference = struct OpaqueReference*;

struct DescriptorSuite {
    static constexpr char kName[] = "df135115-c769-11d0-8079-00c04fd7ec47";
    static constexpr std::int32_t kVersion = 3;

    Proc<Result(Descriptor* made)> make{};
    Proc<Result(Descriptor)> free{};
    UnusedProc unused2[2]{};
    Proc<Result(Descriptor, Code key, Boolean* hasKey)> hasKey{};
    UnusedProc unused5[4]{};
    Proc<Result(Descriptor, Code key, std::int32_t value)> putInteger{};
    Proc<Result(Descriptor, Code key, double value)> putFloat{};
    UnusedProc unused11{};
    /// UTF-8, zero-terminated.
    Proc<Result(Descriptor, Code key, const char* value)> putString{};
    Proc<Result(Descriptor, Code key, Boolean value)> putBoolean{};
    Proc<Result(Descriptor, Code key, List value)> putList{};
    Proc<Result(Descriptor, Code key, Code objectClass, Descriptor value)> putObject{};
    UnusedProc unused16[5]{};
    /// Takes a text handle (text_suites.h).
    Proc<Result(Descriptor, Code key, Handle path)> putPath{};
    Proc<Result(Descriptor, Code key, std::int32_t* value)> getInteger{};
    UnusedProc unused23[2]{};
    /// In bytes, without the terminator.
    Proc<Result(Descriptor, Code key, std::uint32_t* length)> getStringLength{};
    /// Writes at most `capacity` bytes, and always a terminator among them.
    Proc<Result(Descriptor, Code key, char* buffer, std::uint32_t capacity)> getString{};
    Proc<Result(Descriptor, Code key, Boolean* value)> getBoolean{};
    /// The list stays the descriptor's: it is not freed, and is valid until the descriptor is changed or freed.
    Proc<Result(Descriptor, Code key, List* value)> getList{};
    UnusedProc unused29[6]{};
    /// What `putPath` stored, in the host's own spelling, as a new text handle that the caller disposes of.
    Proc<Result(Descriptor, Code key, Handle* path)> getPath{};
    UnusedProc unused36[3]{};
    /// Flattens the descriptor into a new handle, whose bytes only the host understands.
    Proc<Result(Descriptor, Handle* flattened)> toHandle{};
    /// Makes a new descriptor, which the caller frees, and leaves the handle as it is. Fails for a null handle.
    Proc<Result(Handle flattened, Descriptor* made)> fromHandle{};
    UnusedProc unused41[5]{};
};
static_assert(offsetof(DescriptorSuite, make) == ProcOffset(0));
static_assert(offsetof(DescriptorSuite, free) == ProcOffset(1));
static_assert(offsetof(DescriptorSuite, hasKey) == ProcOffset(4));
static_assert(offsetof(DescriptorSuite, putInteger) == ProcOffset(9));
static_assert(offsetof(DescriptorSuite, putFloat) == ProcOffset(10));
static_assert(offsetof(DescriptorSuite, putString) == ProcOffset(12));
static_assert(offsetof(DescriptorSuite, putBoolean) == ProcOffset(13));
static_assert(offsetof(DescriptorSuite, putList) == ProcOffset(14));
static_assert(offsetof(DescriptorSuite, putObject) == ProcOffset(15));
static_assert(offsetof(DescriptorSuite, putPath) == ProcOffset(21));
static_assert(offsetof(DescriptorSuite, getInteger) == ProcOffset(22));
static_assert(offsetof(DescriptorSuite, getStringLength) == ProcOffset(25));
static_assert(offsetof(DescriptorSuite, getString) == ProcOffset(26));
static_assert(offsetof(DescriptorSuite, getBoolean) == ProcOffset(27));
static_assert(offsetof(DescriptorSuite, getList) == ProcOffset(28));
static_assert(offsetof(DescriptorSuite, getPath) == ProcOffset(35));
static_assert(offsetof(DescriptorSuite, toHandle) == ProcOffset(39));
static_assert(offsetof(DescriptorSuite, fromHandle) == ProcOffset(40));

/// A put appends; indexes count from 0.
struct ListSuite {
    static constexpr char kName[] = "df135116-c769-11d0-8079-00c04fd7ec47";
    static constexpr std::int32_t kVersion = 2;

    Proc<Result(List* made)> make{};
    Proc<Result(List)> free{};
    UnusedProc unused2{};
    Proc<Result(List, std::uint32_t* count)> getCount{};
    UnusedProc unused4{};
    Proc<Result(List, double value)> putFloat{};
    Proc<Result(List, Code unit, double value)> putUnitFloat{};
    UnusedProc unused7[3]{};
    Proc<Result(List, Code objectClass, Descriptor value)> putObject{};
    UnusedProc unused11[7]{};
    Proc<Result(List, std::uint32_t index, double* value)> getFloat{};
    UnusedProc unused19[19]{};
};
static_assert(offsetof(ListSuite, make) == ProcOffset(0));
static_assert(offsetof(ListSuite, free) == ProcOffset(1));
static_assert(offsetof(ListSuite, getCount) == ProcOffset(3));
static_assert(offsetof(ListSuite, putFloat) == ProcOffset(5));
static_assert(offsetof(ListSuite, putUnitFloat) == ProcOffset(6));
static_assert(offsetof(ListSuite, putObject) == ProcOffset(10));
static_assert(offsetof(ListSuite, getFloat) == ProcOffset(18));

struct ReferenceSuite {
    static constexpr char kName[] = "df135117-c769-11d0-8079-00c04fd7ec47";
    static constexpr std::int32_t kVersion = 3;

    Proc<Result(Reference* made)> make{};
    Proc<Result(Reference)> free{};
    UnusedProc unused2[17]{};
};
static_assert(offsetof(ReferenceSuite, make) == ProcOffset(0));
static_assert(offsetof(ReferenceSuite, free) == ProcOffset(1));

struct ScriptingControlSuite {
    static constexpr char kName[] = "3eb7c480-8797-11d1-8da7-00c04fd5f7ee";
    static constexpr std::int32_t kVersion = 2;

    /// The key that stands for a name: the same for the same name, and never one of four printable characters.
    Proc<Result(const char* name, Code* key)> stringToKey{};
};
static_assert(offsetof(ScriptingControlSuite, stringToKey) == ProcOffset(0));

}  // namespace Lumetra
