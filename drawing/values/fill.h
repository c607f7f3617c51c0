#pragma once

#include "drawing/values/copy_on_write.h"
#include "drawing/values/paint.h"

namespace Orvix {

class CPen;

/// The paint for areas. Copies are cheap: they share their native objects until one is changed.
class CFill {
public:
    /// Black.
    explicit CFill(TransferMode mode = TransferMode::Copy) : CFill(kBlack, mode) {}
    explicit CFill(CColor color, TransferMode mode = TransferMode::Copy);
    explicit CFill(const Pattern& pattern, TransferMode mode = TransferMode::Copy);
    explicit CFill(const CBitmap& bitmap, TransferMode mode = TransferMode::Copy);

    CColor GetColor() const { return fData->paint.color; }
    void SetColor(CColor color);
    TransferMode GetTransferMode() const { return fData->paint.mode; }
    /// Valid while this fill, or a copy of it, lives unchanged.
    HBRUSH GetBrush() const { return fData->brush.get(); }

    /// Selects the brush, an outline of one pixel in the same paint, the colours and the modes.
    /// Keep a copy of the fill for as long as it stays selected.
    void SelectInto(HDC dc) const;
    /// The same with the pen's outline.
    void SelectInto(HDC dc, const CPen& pen) const;

private:
    struct CFillData {
        explicit CFillData(Paint paint);
        /// Leaves the native objects to the change that the copy is made for.
        CFillData(const CFillData& other) : paint(other.paint) {}

        void Realize();

        Paint paint;
        UniqueBrush brush;
        UniquePen outline;
    };

    void SelectWith(HDC dc, HPEN outline, const Paint& colors) const;

    CopyOnWrite<CFillData> fData;
};

}  // namespace Orvix
