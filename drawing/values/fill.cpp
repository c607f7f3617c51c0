#include "drawing/values/fill.h"

#include "drawing/values/pen.h"

namespace Orvix {

CFill::CFillData::CFillData(Paint paint) : paint(std::move(paint)) {
    Realize();
}

void CFill::CFillData::Realize() {
    constexpr std::int32_t kOutlineWidth = 1;
    brush = paint.MakeBrush();
    outline = paint.MakePen(kOutlineWidth);
}

CFill::CFill(CColor color, TransferMode mode) : fData(std::in_place, Paint{.color = color, .mode = mode}) {}

CFill::CFill(const Pattern& pattern, TransferMode mode)
    : fData(std::in_place, Paint{.pattern = pattern, .mode = mode}) {}

CFill::CFill(const CBitmap& bitmap, TransferMode mode) : fData(std::in_place, Paint{.bitmap = bitmap, .mode = mode}) {}

void CFill::SetColor(CColor color) {
    CFillData& data = fData.Edit();
    data.paint.color = color;
    data.Realize();
}

void CFill::SelectInto(HDC dc) const {
    SelectWith(dc, fData->outline.get(), fData->paint);
}

void CFill::SelectInto(HDC dc, const CPen& pen) const {
    // A context has one pair of pattern colours: the pen gets them if the fill can do without.
    const bool colorsGoToPen = pen.GetPaint().IsPatterned() && !fData->paint.IsPatterned();
    SelectWith(dc, pen.GetHandle(), colorsGoToPen ? pen.GetPaint() : fData->paint);
}

void CFill::SelectWith(HDC dc, HPEN outline, const Paint& colors) const {
    ::SelectObject(dc, GetBrush());
    ::SelectObject(dc, outline);
    colors.SelectColorsInto(dc);
    fData->paint.SelectModeInto(dc);
}

}  // namespace Orvix
