// How a port places, shortens and colours text. Layout text knows the alignments and trims under the same names.
#pragma once

#include "core/base/flags.h"

#include <cstdint>

namespace Orvix {

/// Along either axis. Whatever is not centre, right or bottom acts as left or top.
enum TextAlign : std::int32_t {
    kAlign_Default = 0,
    kAlign_Left = 1,
    kAlign_Top = 1,
    kAlign_Center = 2,
    kAlign_Right = 3,
    kAlign_Bottom = 3,
    kAlign_Full = 4,
};

/// Where an ellipsis replaces what does not fit. Any other value acts as the middle.
enum TextTrim : std::int32_t {
    kTrim_None = 0,
    kTrim_Start = 1,
    kTrim_Middle = 2,
    kTrim_End = 3,
};

/// Which height of a line of text lies at a given y.
enum class TextAnchor {
    LineTop = 0,  ///< Above the external leading.
    AscentTop = 1,
    Middle = 2,
    Baseline = 3,
    DescentBottom = 4,
    LineBottom = 5,  ///< Below the external leading.
};

using TextFlags = Flags<struct TextFlagsTag>;
// The first of these three that is set replaces the font's own colour.
inline constexpr TextFlags kText_Disabled{0x2};
inline constexpr TextFlags kText_FillColor{0x8};
inline constexpr TextFlags kText_PenColor{0x10};
/// Only MeasureTextBox heeds it.
inline constexpr TextFlags kText_Wrap{0x4};
/// An ampersand is not drawn, and underlines the next character.
inline constexpr TextFlags kText_Mnemonics{0x20};
/// Together with kText_Mnemonics: no underline either.
inline constexpr TextFlags kText_HideMnemonics{0x40};

}  // namespace Orvix
