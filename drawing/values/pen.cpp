#include "drawing/values/pen.h"

namespace Orvix {
namespace {

IntPoint PenSize(std::int32_t width, std::int32_t height) {
    return {width, height < 0 ? width : height};
}

}  // namespace

CPen::CPenData::CPenData(Paint paint, IntPoint size) : paint(std::move(paint)), size(size) {
    Realize();
}

void CPen::CPenData::Realize() {
    pen = MakePen();
    brush = paint.MakeBrush();
}

UniquePen CPen::CPenData::MakePen() const {
    if (IsCosmetic()) return UniquePen{::CreatePen(PS_SOLID, size.x, paint.color.ToNative())};
    // A patterned pen only widens the path; the pattern comes from the brush that fills it.
    return paint.IsPatterned() ? paint.MakeSolidPen(size.x) : paint.MakePen(size.x);
}

CPen::CPen(CColor color, std::int32_t width, std::int32_t height, TransferMode mode)
    : fData(std::in_place, Paint{.color = color, .mode = mode}, PenSize(width, height)) {}

CPen::CPen(const Pattern& pattern, std::int32_t width, std::int32_t height, TransferMode mode)
    : fData(std::in_place, Paint{.pattern = pattern, .mode = mode}, PenSize(width, height)) {}

CPen::CPen(const CBitmap& bitmap, std::int32_t width, std::int32_t height, TransferMode mode)
    : fData(std::in_place, Paint{.bitmap = bitmap, .mode = mode}, PenSize(width, height)) {}

void CPen::SetColor(CColor color) {
    CPenData& data = fData.Edit();
    data.paint.color = color;
    data.Realize();
}

void CPen::SetSize(std::int32_t width, std::int32_t height) {
    CPenData& data = fData.Edit();
    data.size = PenSize(width, height);
    data.Realize();
}

void CPen::SelectInto(HDC dc) const {
    ::SelectObject(dc, IsCosmetic() ? ::GetStockObject(NULL_BRUSH) : GetBrush());
    ::SelectObject(dc, GetHandle());
    GetPaint().SelectColorsInto(dc);
    GetPaint().SelectModeInto(dc);
}

}  // namespace Orvix
