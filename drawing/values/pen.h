#pragma once

#include "core/geometry/point.h"
#include "drawing/values/copy_on_write.h"
#include "drawing/values/paint.h"

namespace Orvix {

/// The paint for lines and outlines. Copies are cheap: they share their native objects until one is changed.
/// The height counts only where the pen frames a region or draws a single point.
class CPen {
public:
    /// So does any negative height.
    static constexpr std::int32_t kSameAsWidth = -1;

    /// Black.
    explicit CPen(std::int32_t width = 1, std::int32_t height = kSameAsWidth, TransferMode mode = TransferMode::Copy)
        : CPen(kBlack, width, height, mode) {}
    explicit CPen(CColor color, std::int32_t width = 1, std::int32_t height = kSameAsWidth,
                  TransferMode mode = TransferMode::Copy);
    explicit CPen(const Pattern& pattern, std::int32_t width = 1, std::int32_t height = kSameAsWidth,
                  TransferMode mode = TransferMode::Copy);
    explicit CPen(const CBitmap& bitmap, std::int32_t width = 1, std::int32_t height = kSameAsWidth,
                  TransferMode mode = TransferMode::Copy);

    const Paint& GetPaint() const { return fData->paint; }
    CColor GetColor() const { return fData->paint.color; }
    void SetColor(CColor color);
    IntPoint GetSize() const { return fData->size; }
    void SetSize(std::int32_t width, std::int32_t height = kSameAsWidth);

    /// A solid pen of one pixel draws plain native lines. Any other draws by filling a widened path with its brush.
    bool IsCosmetic() const { return fData->IsCosmetic(); }
    /// These two are valid while this pen, or a copy of it, lives unchanged.
    HPEN GetHandle() const { return fData->pen.get(); }
    HBRUSH GetBrush() const { return fData->brush.get(); }

    /// Selects the pen, its brush (none for a cosmetic pen), the colours and the modes.
    /// Keep a copy of the pen for as long as it stays selected.
    void SelectInto(HDC dc) const;

private:
    struct CPenData {
        CPenData(Paint paint, IntPoint size);
        /// Leaves the native objects to the change that the copy is made for.
        CPenData(const CPenData& other) : paint(other.paint), size(other.size) {}

        bool IsCosmetic() const { return paint.IsSolid() && size.x <= 1; }
        void Realize();
        UniquePen MakePen() const;

        Paint paint;
        IntPoint size;
        UniquePen pen;
        UniqueBrush brush;
    };

    CopyOnWrite<CPenData> fData;
};

}  // namespace Orvix
