#include "drawing/ports/system_port.h"

#include "drawing/ports/port_state.h"
#include "drawing/ports/text_fitting.h"
#include "drawing/ports/text_lines.h"
#include "drawing/tools/draw_tools.h"
#include "drawing/values/gdi_handles.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvix {

namespace {

/// What fitted text leaves free of its width.
constexpr int kFitMargin = 2;

/// The one of three values that an alignment asks for.
template <class T>
T ByAlignment(TextAlign alignment, T atStart, T atCenter, T atEnd) {
    switch (alignment) {
        case kAlign_Center: return atCenter;
        case kAlign_Right: return atEnd;
        default: return atStart;
    }
}

/// A text as it is shown: with mnemonics, without their marks, and with the units of the character that the mark
/// underlines (none when the range is empty).
struct ShownText {
    ShownText(const CStr& text, TextFlags flags) {
        if (!flags.Has(kText_Mnemonics)) {
            units = text.ToStdWString();
            return;
        }
        CStr shown = text;
        shown.StripMnemonics();
        units = shown.ToStdWString();
        if (!flags.Has(kText_HideMnemonics)) FindUnderlined(text);
    }

    /// The units from `begin` to `end`, and what of the underline falls among them.
    ShownText Part(std::size_t begin, std::size_t end) const {
        ShownText part{units.substr(begin, end - begin)};
        if (underlinedFrom >= begin && underlinedTo <= end) {
            part.underlinedFrom = underlinedFrom - begin;
            part.underlinedTo = underlinedTo - begin;
        }
        return part;
    }

    std::wstring units;
    std::size_t underlinedFrom = 0;
    std::size_t underlinedTo = 0;

private:
    explicit ShownText(std::wstring units) : units(std::move(units)) {}

    /// The character that the first single mark stands before, as CStr::GetMnemonic finds it.
    void FindUnderlined(const CStr& text) {
        for (CStrIterator position = text.Begin(); position.FindForward(U'&'); position.Next()) {
            const char32_t marked = position.NextChar();
            if (marked == U'&') continue;
            if (marked == 0) return;
            CStr before = text.Left(position);
            before.StripMnemonics();
            underlinedFrom = before.ToStdWString().size();
            underlinedTo = underlinedFrom + (marked > 0xFFFF ? 2 : 1);
            return;
        }
    }
};

int MeasureUnits(HDC dc, std::wstring_view units) {
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, units.data(), static_cast<int>(units.size()), &extent);
    return extent.cx;
}

/// The block's lines, broken as measuring and drawing both break it.
std::vector<TextLineRange> BreakBlock(HDC dc, const ShownText& text, int width) {
    return BreakIntoLines(text.units, width, [dc](std::wstring_view run) { return MeasureUnits(dc, run); });
}

int GetLineHeight(const CFontInfo& font) {
    return font.ascent + font.descent;
}

/// How far each unit of the line moves the pen, as measuring reports it; empty when the system cannot tell.
std::vector<INT> MeasureAdvances(HDC dc, const std::wstring& units) {
    std::vector<INT> advances(units.size());
    SIZE extent{};
    if (units.empty() || !::GetTextExtentExPointW(dc, units.c_str(), static_cast<int>(units.size()), 0, nullptr,
                                                  advances.data(), &extent))
        return {};
    for (std::size_t i = advances.size() - 1; i > 0; --i)
        advances[i] -= advances[i - 1];
    return advances;
}

int SumOf(const std::vector<INT>& advances, std::size_t from, std::size_t to) {
    int sum = 0;
    for (std::size_t i = from; i < std::min(to, advances.size()); ++i)
        sum += advances[i];
    return sum;
}

int FindBaseline(int y, TextAnchor anchor, const CFontInfo& font) {
    switch (anchor) {
        case TextAnchor::LineTop: return y + font.ascent + font.leading;
        case TextAnchor::AscentTop: return y + font.ascent;
        case TextAnchor::Middle: return y + (font.ascent + font.descent + 1) / 2 - font.descent;
        case TextAnchor::DescentBottom: return y - font.descent;
        case TextAnchor::LineBottom: return y - font.descent - font.leading;
        default: return y;
    }
}

/// Each unit of the line placed by the advances that measuring reports, so that the line is exactly as wide as it
/// measures. Left to itself the system may spread the glyphs of a small face wider than it measures them, and the end
/// of a label that was sized to fit would be clipped.
void DrawTextLine(HDC dc, const ShownText& line, IntPoint onBaseline, TextAlign alignX) {
    const std::vector<INT> advances = MeasureAdvances(dc, line.units);
    const int width = SumOf(advances, 0, advances.size());
    const int left = onBaseline.x - ByAlignment(alignX, 0, width / 2, width);

    const UINT previous = ::SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    ::ExtTextOutW(dc, left, onBaseline.y, 0, nullptr, line.units.c_str(), static_cast<UINT>(line.units.size()),
                  advances.empty() ? nullptr : advances.data());
    ::SetTextAlign(dc, previous);

    if (line.underlinedTo <= line.underlinedFrom || advances.empty()) return;
    // One pixel below the baseline, under the character's advance less the space that ends it.
    const int from = left + SumOf(advances, 0, line.underlinedFrom);
    const int to = from + std::max(SumOf(advances, line.underlinedFrom, line.underlinedTo) - 1, 1);
    const RECT underline{from, onBaseline.y + 1, to, onBaseline.y + 2};
    const UniqueBrush brush{::CreateSolidBrush(::GetTextColor(dc))};
    ::FillRect(dc, &underline, brush.get());
}

}  // namespace

CFontInfo CSystemPort::GetFontInfo(const CFont& font) {
    SetFont(font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(GetDeviceContext(), &metrics);
    return {metrics.tmAscent, metrics.tmDescent, metrics.tmExternalLeading, metrics.tmMaxCharWidth};
}

int CSystemPort::MeasureTextWith(const CStr& text, const CFont& font, TextFlags flags) {
    // As the line is drawn: without the marks of its mnemonics.
    SetFont(font);
    return MeasureUnits(GetDeviceContext(), ShownText{text, flags}.units);
}

IntPoint CSystemPort::MeasureTextBox(const CStr& text, const CFont& font, int widthLimit, TextFlags flags) {
    const int lineHeight = GetLineHeight(GetFontInfo(font));
    if (!flags.Has(kText_Wrap)) return {MeasureTextWith(text, font, flags), lineHeight};

    const HDC dc = GetDeviceContext();
    const ShownText shown{text, flags};
    const std::vector<TextLineRange> lines = BreakBlock(dc, shown, widthLimit);
    int width = 0;
    for (const TextLineRange& line : lines)
        width = std::max(width, MeasureUnits(dc, shown.Part(line.begin, line.end).units));
    return {width, lineHeight * static_cast<int>(lines.size())};
}

CStr CSystemPort::FitTextWith(const CStr& text, const CFont& font, int width, TextTrim trim, TextFlags flags) {
    SetFont(font);
    return ShortenText(text, std::max(width - kFitMargin, 1), trim,
                       [&](const CStr& candidate) { return MeasureText(candidate, flags); });
}

/// To be called after the font is selected, which brings its own colour.
void CSystemPort::ChooseTextColor(TextFlags flags) {
    const auto use = [this](CColor color) { ::SetTextColor(GetDeviceContext(), color.ToNative()); };
    if (flags.Has(kText_Disabled)) {
        use(TheDrawTools()->GetDisabledTextColor());
    } else if (flags.Has(kText_FillColor)) {
        use(GetFill().GetColor());
    } else if (flags.Has(kText_PenColor)) {
        use(GetPen().GetColor());
    }
}

void CSystemPort::DrawTextAtWith(const CStr& text, IntPoint point, const CFont& font, TextAlign alignX,
                                 TextAnchor anchorY, TextFlags flags) {
    const HDC dc = ResetDrawingState();
    const CFontInfo metrics = GetFontInfo(font);
    ChooseTextColor(flags);

    DrawTextLine(dc, {text, flags}, {point.x, FindBaseline(point.y, anchorY, metrics)}, alignX);
}

void CSystemPort::DrawTextInRectWith(const CStr& text, const IntRect& rect, const CFont& font, TextAlign alignX,
                                     TextAlign alignY, TextFlags flags) {
    if (rect.IsEmpty()) return;

    const CPortState saved{*this};
    IntersectClip(rect);
    const IntPoint point{ByAlignment(alignX, rect.left, (rect.left + rect.right) / 2, rect.right),
                         ByAlignment(alignY, rect.top, (rect.top + rect.bottom) / 2, rect.bottom)};
    const TextAnchor anchorY = ByAlignment(alignY, TextAnchor::LineTop, TextAnchor::Middle, TextAnchor::LineBottom);
    DrawTextAtWith(text, point, font, alignX, anchorY, flags);
}

void CSystemPort::DrawWrappedTextWith(const CStr& text, const IntRect& rect, const CFont& font, const CFill& backFill,
                                      TextAlign alignX, TextFlags flags) {
    if (rect.IsEmpty()) return;

    const CPortState saved{*this};
    IntersectClip(rect);
    const HDC dc = ResetDrawingState();
    SetBackFill(backFill);
    const CFontInfo metrics = GetFontInfo(font);
    ChooseTextColor(flags);

    const ShownText shown{text, flags};
    const int x = ByAlignment(alignX, rect.left, (rect.left + rect.right) / 2, rect.right);
    int top = rect.top;
    for (const TextLineRange& line : BreakBlock(dc, shown, rect.GetWidth())) {
        if (top >= rect.bottom) break;
        DrawTextLine(dc, shown.Part(line.begin, line.end), {x, top + metrics.ascent}, alignX);
        top += GetLineHeight(metrics);
    }
}

}  // namespace Orvix
