#include "drawing/ports/system_port.h"

#include "core/geometry/native_geometry.h"
#include "drawing/ports/port_state.h"
#include "drawing/ports/text_fitting.h"
#include "drawing/tools/draw_tools.h"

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

/// A text as ::DrawTextW takes it.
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

void DrawLabel(HDC dc, const FormattedText& text, IntPoint atTop, TextAlign alignX) {
    const IntPoint size = text.MeasureLine(dc);
    atTop.x -= ByAlignment(alignX, 0, size.x / 2, size.x);
    text.Draw(dc, IntRect::At(atTop, size), alignX, DT_SINGLELINE);
}

/// Each unit of the text placed by the advances that measuring reports. Left to itself the system may spread the glyphs
/// of a bold face wider than it measures them, and the end of a label that was sized to fit would be clipped.
void DrawPlainText(HDC dc, const std::wstring& text, IntPoint onBaseline, TextAlign alignX) {
    const int count = static_cast<int>(text.size());
    std::vector<INT> advances(text.size());
    SIZE extent{};
    if (count > 0 && ::GetTextExtentExPointW(dc, text.c_str(), count, 0, nullptr, advances.data(), &extent)) {
        for (int i = count - 1; i > 0; --i)
            advances[i] -= advances[i - 1];
    } else {
        advances.clear();
    }
    const UINT previous = ::SetTextAlign(dc, TA_BASELINE | ByAlignment(alignX, TA_LEFT, TA_CENTER, TA_RIGHT));
    ::ExtTextOutW(dc, onBaseline.x, onBaseline.y, 0, nullptr, text.c_str(), static_cast<UINT>(count),
                  advances.empty() ? nullptr : advances.data());
    ::SetTextAlign(dc, previous);
}

}  // namespace

CFontInfo CSystemPort::GetFontInfo(const CFont& font) {
    SetFont(font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(GetDeviceContext(), &metrics);
    return {metrics.tmAscent, metrics.tmDescent, metrics.tmExternalLeading, metrics.tmMaxCharWidth};
}

int CSystemPort::MeasureTextWith(const CStr& text, const CFont& font, TextFlags flags) {
    if (flags.Has(kText_Mnemonics)) return MeasureTextBox(text, font, 0, flags.Without(kText_Wrap)).x;

    SetFont(font);
    const std::wstring units = text.ToStdWString();
    SIZE extent{};
    ::GetTextExtentPoint32W(GetDeviceContext(), units.c_str(), static_cast<int>(units.size()), &extent);
    return extent.cx;
}

IntPoint CSystemPort::MeasureTextBox(const CStr& text, const CFont& font, int widthLimit, TextFlags flags) {
    SetFont(font);
    const HDC dc = GetDeviceContext();
    const FormattedText formatted{text, flags};
    return flags.Has(kText_Wrap) ? formatted.MeasureBlock(dc, widthLimit) : formatted.MeasureLine(dc);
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

    const int baseline = FindBaseline(point.y, anchorY, metrics);
    if (flags.Has(kText_Mnemonics)) {
        DrawLabel(dc, {text, flags}, {point.x, baseline - metrics.ascent}, alignX);
    } else {
        DrawPlainText(dc, text.ToStdWString(), {point.x, baseline}, alignX);
    }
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
