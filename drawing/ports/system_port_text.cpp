#include "drawing/ports/system_port.h"

#include "core/geometry/native_geometry.h"
#include "drawing/ports/port_state.h"
#include "drawing/ports/text_fitting.h"
#include "drawing/tools/draw_tools.h"
#include "drawing/values/gdi_handles.h"

#include <algorithm>
#include <string>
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

/// A block of text as ::DrawTextW takes it, to be broken into lines at words.
class FormattedText {
public:
    FormattedText(CStr text, TextFlags flags) {
        // Not every system heeds DT_HIDEPREFIX.
        if (flags.Has(kText_Mnemonics | kText_HideMnemonics)) text.StripMnemonics();
        const bool underlines = flags.Has(kText_Mnemonics) && !flags.Has(kText_HideMnemonics);
        fPrefixFormat = underlines ? 0 : DT_NOPREFIX;
        fUnits = text.ToStdWString();
    }

    IntPoint MeasureLine(HDC dc) const { return Format(dc, {}, DT_CALCRECT | DT_SINGLELINE).GetSize(); }
    IntPoint MeasureBlock(HDC dc, int width) const {
        return Format(dc, {.right = width}, DT_CALCRECT | DT_WORDBREAK).GetSize();
    }
    void Draw(HDC dc, const IntRect& rect, TextAlign alignX, UINT lineFormat) const {
        Format(dc, rect, lineFormat | ByAlignment<UINT>(alignX, DT_LEFT, DT_CENTER, DT_RIGHT));
    }

private:
    IntRect Format(HDC dc, const IntRect& rect, UINT format) const {
        RECT native = ToNative(rect);
        ::DrawTextW(dc, fUnits.c_str(), static_cast<int>(fUnits.size()), &native, format | fPrefixFormat);
        return FromNative(native);
    }

    std::wstring fUnits;
    UINT fPrefixFormat;
};

/// One line of text as it is shown: with mnemonics, without their marks, and with the units of the character that
/// the mark underlines (none when the range is empty).
struct ShownLine {
    ShownLine(const CStr& text, TextFlags flags) {
        if (!flags.Has(kText_Mnemonics)) {
            units = text.ToStdWString();
            return;
        }
        CStr shown = text;
        shown.StripMnemonics();
        units = shown.ToStdWString();
        if (!flags.Has(kText_HideMnemonics)) FindUnderlined(text);
    }

    std::wstring units;
    std::size_t underlinedFrom = 0;
    std::size_t underlinedTo = 0;

private:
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
void DrawTextLine(HDC dc, const ShownLine& line, IntPoint onBaseline, TextAlign alignX) {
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
    const std::wstring units = ShownLine{text, flags.Without(kText_HideMnemonics)}.units;
    SIZE extent{};
    ::GetTextExtentPoint32W(GetDeviceContext(), units.c_str(), static_cast<int>(units.size()), &extent);
    return extent.cx;
}

IntPoint CSystemPort::MeasureTextBox(const CStr& text, const CFont& font, int widthLimit, TextFlags flags) {
    SetFont(font);
    const HDC dc = GetDeviceContext();
    const FormattedText formatted{text, flags};
    if (flags.Has(kText_Wrap)) return formatted.MeasureBlock(dc, widthLimit);
    return {MeasureTextWith(text, font, flags), formatted.MeasureLine(dc).y};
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
    const HDC dc = ResetDrawingState();
    SetBackFill(backFill);
    SetFont(font);
    ChooseTextColor(flags);
    FormattedText{text, flags}.Draw(dc, rect, alignX, DT_WORDBREAK);
}

}  // namespace Orvix
