#include "drawing/ports/text_lines.h"

namespace Orvix {
namespace {

constexpr wchar_t kSpace = L' ';

bool IsLineEnd(wchar_t unit) {
    return unit == L'\r' || unit == L'\n';
}

class LineBreaker {
public:
    LineBreaker(std::wstring_view text, int width, const std::function<int(std::wstring_view)>& measure)
        : fText(text), fWidth(width), fMeasure(measure) {}

    std::vector<TextLineRange> Run() {
        std::size_t begin = 0;
        while (true) {
            std::size_t end = begin;
            while (end < fText.size() && !IsLineEnd(fText[end]))
                ++end;
            BreakParagraph(begin, end);
            if (end == fText.size()) return std::move(fLines);
            begin = end + 1;
            if (fText[end] == L'\r' && begin < fText.size() && fText[begin] == L'\n') ++begin;
        }
    }

private:
    bool Fits(std::size_t begin, std::size_t end) const { return fMeasure(fText.substr(begin, end - begin)) <= fWidth; }

    /// One paragraph, which has no line end.
    void BreakParagraph(std::size_t begin, std::size_t end) {
        if (begin == end) {
            fLines.push_back({begin, end});
            return;
        }
        while (begin < end) {
            const std::size_t lineEnd = EndOfLine(begin, end);
            fLines.push_back({begin, lineEnd});
            begin = lineEnd;
            while (begin < end && fText[begin] == kSpace)
                ++begin;
        }
    }

    /// Where the line that starts at `begin` ends: after the last word that fits, or after the first word when even
    /// that does not.
    std::size_t EndOfLine(std::size_t begin, std::size_t end) const {
        std::size_t lineEnd = begin;
        for (std::size_t position = begin; position < end;) {
            std::size_t wordEnd = position;
            while (wordEnd < end && fText[wordEnd] == kSpace)
                ++wordEnd;
            while (wordEnd < end && fText[wordEnd] != kSpace)
                ++wordEnd;
            if (!Fits(begin, wordEnd)) return lineEnd > begin ? lineEnd : wordEnd;
            lineEnd = position = wordEnd;
        }
        return lineEnd;
    }

    std::wstring_view fText;
    int fWidth;
    const std::function<int(std::wstring_view)>& fMeasure;
    std::vector<TextLineRange> fLines;
};

}  // namespace

std::vector<TextLineRange> BreakIntoLines(std::wstring_view text, int width,
                                          const std::function<int(std::wstring_view)>& measure) {
    return LineBreaker{text, width, measure}.Run();
}

}  // namespace Orvix
