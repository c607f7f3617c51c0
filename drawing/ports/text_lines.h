// How a block of text is broken into lines that fit a width.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Orvix {

/// Where one line of a block lies in its text, in code units. The spaces at which the block was broken belong to no
/// line.
struct TextLineRange {
    std::size_t begin;
    std::size_t end;

    friend bool operator==(const TextLineRange&, const TextLineRange&) = default;
};

/// Breaks the text at its line ends (a carriage return, a line feed or both) and, where a line is wider than `width`,
/// at the spaces between words: each line takes as many words as fit, and a word wider than the width takes a line of
/// its own. `measure` answers the width of a run of the text.
///
/// Measuring a block and drawing it break it alike, so a block drawn in the rectangle that it measured shows whole.
std::vector<TextLineRange> BreakIntoLines(std::wstring_view text, int width,
                                          const std::function<int(std::wstring_view)>& measure);

}  // namespace Orvix
