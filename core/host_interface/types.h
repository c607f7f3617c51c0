#pragma once

#include <cstddef>
#include <cstdint>

namespace Lumetra {

/// 0 is success; result_codes.h names the failures.
using Result = std::int16_t;
/// Four characters, the first in the most significant byte.
using Code = std::uint32_t;
/// 0 or 1.
using Boolean = std::uint8_t;
/// A number with 16 bits of fraction.
using Fixed = std::int32_t;
inline constexpr Fixed kFixedOne = 0x10000;

/// A resizable block of the host's memory, to be locked before it is read.
using Handle = struct OpaqueHandle*;
/// Identifies the plug-in to the host.
using PluginRef = struct OpaquePlugin*;

/// A procedure of the other side. None of them throws.
template <class Signature>
using Proc = Signature*;
/// The place of a procedure that the plug-in never calls.
using UnusedProc = const void*;

/// Where procedure `number` lies: suites count from 0, callback tables from 1, after their version and count.
constexpr std::size_t ProcOffset(std::size_t number) {
    return number * sizeof(UnusedProc);
}

template <class T>
struct BasicPoint {
    T vertical{};
    T horizontal{};
};

/// The bottom and right edges lie just outside.
template <class T>
struct BasicRect {
    T top{};
    T left{};
    T bottom{};
    T right{};
};

using Point16 = BasicPoint<std::int16_t>;
using Point32 = BasicPoint<std::int32_t>;
using Rect16 = BasicRect<std::int16_t>;
using Rect32 = BasicRect<std::int32_t>;

}  // namespace Lumetra
