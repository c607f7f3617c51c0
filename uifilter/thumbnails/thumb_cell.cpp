/*
 * Draws one source's cell and turns presses in it into a change of use or of ghost reference. The
 * layout is worked out anew from the cell's rectangle, with the picture on top, the label row
 * beneath and the check box at the row's left, so drawing and hit-testing agree. A press on the
 * box flips the use at once and starts a tracker, which calls back into TrackStep and TrackEnd;
 * the strip applies the new use only at the end. fSavedUsed holds the state to go back to.
 */
#include "uifilter/thumbnails/thumb_cell.h"

#include "drawing/host_display/pixel_display.h"
#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/tools/look_fonts.h"
#include "drawing/values/fill.h"
#include "drawing/values/pen.h"
#include "engine/progress/incremental_progress.h"
#include "imaging/pixmaps/basic_pixmap.h"
#include "uifilter/thumbnails/thumb_trackers.h"
#include "uifilter/thumbnails/thumbnails.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr CColor kCellColor{255, 255, 255};
constexpr CColor kReferenceColor{0, 200, 0};
constexpr int kReferencePenWidth = 3;
constexpr CColor kBoxColor{0, 0, 0};
constexpr CColor kLockedBoxColor{138, 138, 138};
constexpr CColor kCheckColor{0, 200, 0};
constexpr CColor kLockedCheckColor{138, 230, 138};
constexpr int kCheckPenWidth = 3;

// The check box lies at the left of the label row.
constexpr int kBoxTop = 5;
constexpr int kBoxSide = 11;
// The check mark: two strokes from a point inside the box.
constexpr IntPoint kCheckStart{2, 5};
// With the box at (0, 0) the strokes run from (2, 5) to (4, 7) and on to (8, 3), within its side
// of 11.
constexpr IntPoint kCheckDown{2, 2};
constexpr IntPoint kCheckUp{4, -4};
// The text starts after the box and stands on a baseline a little above the box's bottom.
constexpr int kTextLeft = 16;
// With the label's top at 100 the box spans 105 to 116, so the baseline falls at 114.
constexpr int kTextBaselineRise = 2;

constexpr const char* kEVPrefix = "$$$/VelmoraPlugin/Shared/BrightStack/UI/EVStr=EV ";
constexpr int kExposureDecimals = 2;

}  // namespace

PThumbCell::PThumbCell(PThumbnails& sheet, const CBasicPixmap* image, float exposure)
    : CCellSheetItem(sheet), fImage(image), fExposure(exposure) {}

PThumbnails& PThumbCell::GetStrip() const {
    // The cast holds because the constructor takes nothing but a PThumbnails as the sheet.
    return static_cast<PThumbnails&>(GetSheet());
}

IntRect PThumbCell::GetImageRect(const IntRect& cell) const {
    const IntPoint size = fImage ? fImage->GetBounds().GetSize() : IntPoint{};
    // A picture 50 wide in a cell 66 wide starts 8 from the left. Without a picture the size is
    // zero, and the rectangle is empty.
    const int left = cell.left + (cell.GetWidth() - size.x) / 2;
    return {left, cell.top, left + size.x, cell.top + size.y};
}

IntRect PThumbCell::GetLabelRect(const IntRect& image, const IntRect& cell) {
    return {cell.left, image.bottom, cell.right, image.bottom + kLabelHeight};
}

IntRect PThumbCell::GetCheckBoxRect(const IntRect& label) {
    return {label.left, label.top + kBoxTop, label.left + kBoxSide, label.top + kBoxTop + kBoxSide};
}

IntRect PThumbCell::GetCheckBoxRect() const {
    const IntRect cell = GetSheet().GetCellRect(GetIndex());
    return GetCheckBoxRect(GetLabelRect(GetImageRect(cell), cell));
}

CStr PThumbCell::GetLabelText() const {
    CStr number = CStr::FromNumber(fExposure, kExposureDecimals, NumberFormat::Fixed);
    number.LocalizeDecimalPoint();
    // An exposure of 1.5 reads "EV +1.50" and zero reads "EV 0.00", without a sign.
    return CStr{kEVPrefix}.Localized() + CStr{fExposure > 0.0f ? "+" : ""} + number;
}

void PThumbCell::MarkUsed() {
    fSavedUsed = fUsed;
    fUsed = true;
}

void PThumbCell::SetCheckEnabled(bool enabled) {
    // ApplyUse calls this for cell after cell, mostly without a change, and the early return
    // spares the strip those redraws.
    if (enabled == fCheckEnabled) return;
    fCheckEnabled = enabled;
    GetStrip().InvalidateWhole();
}

bool PThumbCell::IsDeGhostReference() const {
    const PThumbnails& strip = GetStrip();
    // The cell's index serves as the source's number, since the strip builds its cells in the
    // sources' order.
    return strip.IsDeGhostActive() && strip.GetDeGhostImage() == GetIndex();
}

void PThumbCell::ToggleUsed() {
    fUsed = !fUsed;
    GetStrip().InvalidateWhole();
}

void PThumbCell::Draw(std::int32_t /*index*/, const IntRect& cell, const IntRect& /*withSpacing*/, CDrawArea& area,
                      CRegion& /*spacing*/, CRegion& /*marked*/) {
    if (fImage) {
        CSystemPort& port = area.GetPort();
        port.FillRectWith(cell, CFill{kCellColor});
        const IntRect image = GetImageRect(cell);
        if (const CHostServices* host = GetStrip().GetHost()) {
            DisplayPixelsTiled(*host, *fImage, fImage->GetBounds(), port, image.GetTopLeft(), Lumetra::ImageMode::Rgb8,
                               DisplayMask::Ignore);
        }
        if (IsDeGhostReference()) {
            const CPen pen{kReferenceColor, kReferencePenWidth};
            // The right and bottom edges lie just outside the picture, so the lines run one pixel
            // further in: with a right edge of 58 the line is drawn at 57.
            const IntRect frame{image.left, image.top, image.right - 1, image.bottom - 1};
            port.DrawLineWith({frame.left, frame.top}, {frame.right, frame.top}, pen);
            port.DrawLineWith({frame.right, frame.top}, {frame.right, frame.bottom}, pen);
            port.DrawLineWith({frame.right, frame.bottom}, {frame.left, frame.bottom}, pen);
            port.DrawLineWith({frame.left, frame.bottom}, {frame.left, frame.top}, pen);
        }
        DrawLabel(port, cell);
    }
    // The cell is taken out of the area's region even when it has no picture and drew nothing.
    CRegion::Difference(area.GetRegion(), CRegion{cell}, area.GetRegion());
}

void PThumbCell::DrawLabel(CSystemPort& port, const IntRect& cell) {
    const IntRect label = GetLabelRect(GetImageRect(cell), cell);
    const IntRect box = GetCheckBoxRect(label);
    port.FillRectWith(label, CFill{kCellColor});
    port.FrameRectWith(box, CPen{fCheckEnabled ? kBoxColor : kLockedBoxColor});
    if (fUsed) {
        port.SetPen(CPen{fCheckEnabled ? kCheckColor : kLockedCheckColor, kCheckPenWidth});
        port.MoveTo(box.GetTopLeft() + kCheckStart);
        port.LineBy(kCheckDown);
        port.LineBy(kCheckUp);
    }
    port.DrawTextAtWith(GetLabelText(), {label.left + kTextLeft, box.bottom - kTextBaselineRise},
                        MakeLookFont(kFont_UISmall), kAlign_Left, TextAnchor::Baseline);
}

void PThumbCell::MouseDown(const CMouseEventInfo& event, std::int32_t /*index*/, IntPoint /*point*/) {
    if (!fImage) return;
    const IntPoint point = FloorToIntPoint(event.fPoint);
    const IntRect cell = GetSheet().GetCellRect(GetIndex());
    const IntRect image = GetImageRect(cell);
    // A press on a locked box goes on to the picture test below and misses there, because the
    // label row starts under the picture.
    if (GetCheckBoxRect(GetLabelRect(image, cell)).Contains(point) && fCheckEnabled) {
        fSavedUsed = fUsed;
        ToggleUsed();
        // The press began inside the box, so the first move flips the use again only if the
        // pointer has left it.
        fPointerInside = true;
        PThumbCheckboxTracker tracker{*this};
        tracker.Run(event);
        return;
    }
    PThumbnails& strip = GetStrip();
    if (image.Contains(point) && strip.IsDeGhostActive() && fUsed) {
        // The reference must be set before ApplyUse, which reads it and runs the merge. The use
        // has not changed here, so the merge has to be forced.
        strip.SetDeGhostImage(GetIndex());
        strip.ApplyUse(true);
        strip.InvalidateWhole();
    }
}

bool PThumbCell::TrackStep(PThumbCellTracker& tracker, bool moved) {
    if (!moved) return false;
    const bool inside = GetCheckBoxRect().Contains(FloorToIntPoint(tracker.GetCurrentEvent().fPoint));
    // Only a crossing of the box's edge flips the use. For a source in use, the press clears the
    // box, leaving it sets the mark again, and coming back clears it once more.
    if (inside != fPointerInside) {
        fPointerInside = inside;
        ToggleUsed();
    }
    return true;
}

void PThumbCell::TrackEnd(PThumbCellTracker& /*tracker*/, bool aborted) {
    if (aborted && fUsed != fSavedUsed) {
        fUsed = fSavedUsed;
        GetStrip().InvalidateWhole();
        return;
    }
    try {
        GetStrip().ApplyUse(true);
    } catch (const PProgressCanceledException&) {
        // The box shows the use that the merge keeps.
        fUsed = fSavedUsed;
        GetStrip().InvalidateWhole();
        // The source records took the new use before the merge was cancelled, so a second pass
        // writes the old use back, sets the locks to match and merges again.
        GetStrip().ApplyUse(true);
    }
}

}  // namespace Project
