/*
 * Checks where BreakIntoLines divides a text, using a measure of one pixel for each character so
 * that widths can be counted by hand. The returned ranges are half open, and the blanks or line
 * ends at a break belong to neither line.
 */
#include "drawing/ports/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvix {
namespace {

/// The lines as texts, for a face in which every unit is one pixel wide.
std::vector<std::wstring> LinesOf(const std::wstring& text, int width) {
    const auto measure = [](std::wstring_view run) { return static_cast<int>(run.size()); };
    std::vector<std::wstring> lines;
    for (const TextLineRange& line : BreakIntoLines(text, width, measure))
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

// A word wider than the limit overflows its line instead of being split, so even width 0 makes
// progress. Blanks at the start of the text are kept, those at the end are dropped, "\r\n" counts
// as one break, and an empty text still yields one empty line.
TEST(TextLines, TakeAsManyWordsAsFitAndAtLeastOne) {
    const struct {
        const wchar_t* text;
        int width;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"aaa bbb ccc", 7, {L"aaa bbb", L"ccc"}},
        {L"aaa bbb ccc", 6, {L"aaa", L"bbb", L"ccc"}},
        {L"aaa bbb ccc", 100, {L"aaa bbb ccc"}},
        {L"aaa    bbb   ", 3, {L"aaa", L"bbb"}},
        {L"  aa bb", 4, {L"  aa", L"bb"}},
        {L"aaaaaaaa bb cc", 5, {L"aaaaaaaa", L"bb cc"}},
        {L"aa bb", 0, {L"aa", L"bb"}},
        {L"one\ntwo\r\nthree\rfour", 100, {L"one", L"two", L"three", L"four"}},
        {L"one\r\n\r\ntwo", 100, {L"one", L"", L"two"}},
        {L"", 10, {L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << std::wstring{c.text} << "\" in " << c.width);
        EXPECT_EQ(LinesOf(c.text, c.width), c.lines);
    }
}

}  // namespace
}  // namespace Orvix
