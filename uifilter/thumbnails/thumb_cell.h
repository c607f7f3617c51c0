#pragma once

#include "core/text/str.h"
#include "panes/sheets/cell_sheet_item.h"

namespace Orvix {
class CBasicPixmap;
class CSystemPort;
}  // namespace Orvix

namespace Project {

class PThumbCellTracker;
class PThumbnails;

/// One source in the thumbnail strip: its picture, its check box of use and its exposure label. The strip owns it;
/// the picture is the strip's. A cell without a picture draws and reacts to nothing.
class PThumbCell : public Orvix::CCellSheetItem {
public:
    /// The label row below the picture.
    static constexpr int kLabelHeight = 20;

    PThumbCell(PThumbnails& sheet, const Orvix::CBasicPixmap* image, float exposure);

    virtual void DrawLabel(Orvix::CSystemPort& port, const Orvix::IntRect& cell);
    /// Puts the source in use, and remembers whether it was.
    virtual void MarkUsed();
    virtual bool IsUsed() const { return fUsed; }
    virtual bool IsCheckEnabled() const { return fCheckEnabled; }
    /// Redraws the strip when it changes.
    virtual void SetCheckEnabled(bool enabled);
    virtual bool IsDeGhostReference() const;
    virtual PThumbnails& GetStrip() const;
    /// A step of a press on the check box: the box shows the new state while the pointer is inside it.
    virtual bool TrackStep(PThumbCellTracker& tracker, bool moved);
    /// Applies the use, or restores the old one when the press was aborted or the merge cancelled.
    virtual void TrackEnd(PThumbCellTracker& tracker, bool aborted);

    void Draw(std::int32_t index, const Orvix::IntRect& cell, const Orvix::IntRect& withSpacing, Orvix::CDrawArea& area,
              Orvix::CRegion& spacing, Orvix::CRegion& marked) override;
    void MouseDown(const Orvix::CMouseEventInfo& event, std::int32_t index, Orvix::IntPoint point) override;

    // Where the parts lie, in the sheet's local coordinates, for the cell's rectangle.
    Orvix::IntRect GetImageRect(const Orvix::IntRect& cell) const;
    static Orvix::IntRect GetLabelRect(const Orvix::IntRect& image, const Orvix::IntRect& cell);
    static Orvix::IntRect GetCheckBoxRect(const Orvix::IntRect& label);
    Orvix::IntRect GetCheckBoxRect() const;

    const Orvix::CBasicPixmap* GetImage() const { return fImage; }
    float GetExposure() const { return fExposure; }
    /// "EV " and the exposure with two decimals, with a sign when it is positive, in the user's decimal separator.
    Orvix::CStr GetLabelText() const;

private:
    void ToggleUsed();

    const Orvix::CBasicPixmap* fImage;
    float fExposure;
    bool fUsed = true;
    bool fSavedUsed = true;
    bool fPointerInside = false;
    bool fCheckEnabled = true;
};

}  // namespace Project
