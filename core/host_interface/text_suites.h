#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

/// A translated text of the host's.
using WorvelString = struct OpaqueWorvelString*;

struct WorvelSuite {
    static constexpr char kName[] = "VY Worvel Suite";
    static constexpr std::int32_t kVersion = 1;

    UnusedProc unused0[13]{};
    Proc<Result(WorvelString)> release{};
    UnusedProc unused14[3]{};
    /// In UTF-16 units, the terminator included.
    Proc<std::uint32_t(WorvelString)> getLength{};
    /// Writes at most `capacity` units, the terminator included.
    Proc<Result(WorvelString, wchar_t* buffer, std::uint32_t capacity)> exportText{};
};
static_assert(offsetof(WorvelSuite, release) == ProcOffset(13));
static_assert(offsetof(WorvelSuite, getLength) == ProcOffset(17));
static_assert(offsetof(WorvelSuite, exportText) == ProcOffset(18));

struct WorvelDictionarySuite {
    static constexpr char kName[] = "VY Worvel Dictionary Suite";
    static constexpr std::int32_t kVersion = 1;

    UnusedProc unused0[2]{};
    /// Looks a whole localisable literal, in UTF-8, up in the plug-in's dictionary. The caller releases the string.
    Proc<Result(PluginRef dictionary, const char* literal, WorvelString* translation)> translate{};
};
static_assert(offsetof(WorvelDictionarySuite, translate) == ProcOffset(2));

/// How hosts without the Worvel suites translate.
struct RapidpaneSuite3 {
    static constexpr char kName[] = "OS Direct Rapidpane Suite";
    static constexpr std::int32_t kVersion = 3;

    UnusedProc unused0[16]{};
    /// The literal's first byte is its length. Writes at most `capacity` units, and answers the translation's whole
    /// length, the terminator included.
    Proc<std::int32_t(const std::uint8_t* literal, wchar_t* buffer, std::int32_t capacity)> localize{};
};
static_assert(offsetof(RapidpaneSuite3, localize) == ProcOffset(16));

/// Converts from and to text handles: handles whose bytes are a zero-terminated UTF-16 text.
struct RapidpaneSuite4 {
    static constexpr char kName[] = "OS Direct Rapidpane Suite";
    static constexpr std::int32_t kVersion = 4;

    UnusedProc unused0[18]{};
    /// The caller disposes of the handle.
    Proc<Result(const wchar_t* text, Handle* made)> makeText{};
    /// Writes at most `capacity` units, and always a terminator among them.
    Proc<Result(Handle text, wchar_t* buffer, std::int32_t capacity)> readText{};
};
static_assert(offsetof(RapidpaneSuite4, makeText) == ProcOffset(18));
static_assert(offsetof(RapidpaneSuite4, readText) == ProcOffset(19));

}  // namespace Lumetra
