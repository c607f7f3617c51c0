#include "drawing/values/paint.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr DWORD kGeometricStyle = PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER | PS_INSIDEFRAME;

/// The system paints clear bits in the text colour, so the rows are inverted. It wants each padded to a word.
UniqueBitmap MakePatternBitmap(const Pattern& pattern) {
    std::array<WORD, kPatternSize> rows;
    std::ranges::transform(pattern.rows, rows.begin(), [](std::uint8_t row) { return static_cast<BYTE>(~row); });
    return UniqueBitmap{::CreateBitmap(kPatternSize, kPatternSize, 1, 1, rows.data())};
}

LOGBRUSH DescribeSolid(CColor color) {
    return {BS_SOLID, color.ToNative(), 0};
}

/// Gives `create` the description of the paint's brush, and that of a solid one if it makes nothing of it.
template <class Create>
auto Realize(const Paint& paint, Create create) {
    const UniqueBitmap patternBitmap = paint.IsPatterned() ? MakePatternBitmap(paint.pattern) : nullptr;
    if (const HBITMAP bitmap = patternBitmap ? patternBitmap.get() : paint.bitmap.GetHandle()) {
        const LOGBRUSH tiled{BS_PATTERN, paint.color.ToNative(), reinterpret_cast<ULONG_PTR>(bitmap)};
        if (auto object = create(tiled)) return object;
    }
    return create(DescribeSolid(paint.color));
}

UniquePen MakeGeometricPen(std::int32_t width, const LOGBRUSH& brush) {
    return UniquePen{::ExtCreatePen(kGeometricStyle, static_cast<DWORD>(width), &brush, 0, nullptr)};
}

}  // namespace

UniqueBrush Paint::MakeBrush() const {
    return Realize(*this, [](const LOGBRUSH& brush) { return UniqueBrush{::CreateBrushIndirect(&brush)}; });
}

UniquePen Paint::MakePen(std::int32_t width) const {
    return Realize(*this, [width](const LOGBRUSH& brush) { return MakeGeometricPen(width, brush); });
}

UniquePen Paint::MakeSolidPen(std::int32_t width) const {
    return MakeGeometricPen(width, DescribeSolid(color));
}

void Paint::SelectColorsInto(HDC dc) const {
    ::SetTextColor(dc, color.ToNative());
    ::SetBkColor(dc, kWhite.ToNative());
}

void Paint::SelectModeInto(HDC dc) const {
    ::SetROP2(dc, ToMixMode(mode));
    ::SetBkMode(dc, OPAQUE);
}

}  // namespace Orvix
