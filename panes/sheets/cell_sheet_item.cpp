/*
 * Supplies the default behaviour of a cell: drawing, hit testing, menus, cursors and clicks go
 * unchanged to the sheet, so a subclass overrides just what differs. The cell's own work is its
 * size, measured on first demand and kept until it is invalidated. The sheet pointer is used
 * unchecked throughout, the destructor included, so a cell must not outlive its sheet.
 */
#include "panes/sheets/cell_sheet_item.h"

#include "panes/sheets/cell_sheet.h"

#include <algorithm>

namespace Orvix {

// Subclass parts are already gone here and virtual calls reach this class's versions, so the sheet
// can treat the cell only as a plain CCellSheetItem.
CCellSheetItem::~CCellSheetItem() {
    fSheet->OnCellDeleted(*this);
}

std::int32_t CCellSheetItem::GetIndex() const {
    return fSheet->IndexOfCell(this);
}

IntPoint CCellSheetItem::GetSize() {
    UpdateSize();
    return fSize;
}

void CCellSheetItem::UpdateSize() {
    if (fFlags.Has(kSizeKnown)) return;
    const Insets frame = fSheet->GetFrameSizes();
    // Held at zero when the frame is larger than the sheet: a width of 10 with insets of 8 and 8
    // gives 0, not -6.
    const IntPoint available{std::max(fSheet->GetBoundsWidth() - frame.left - frame.right, 0),
                             std::max(fSheet->GetBoundsHeight() - frame.top - frame.bottom, 0)};
    fSize = MeasureSize(available);
    // Set last, so a MeasureSize that throws leaves the size unknown and the next call measures
    // again.
    fFlags.Set(kSizeKnown);
}

void CCellSheetItem::Remeasure() {
    // With the flag still set, UpdateSize would return at once and keep the old size.
    InvalidateSize();
    UpdateSize();
}

void CCellSheetItem::Invalidate(Repaint when) {
    fSheet->InvalidateCell(GetIndex(), when);
}

void CCellSheetItem::Draw(std::int32_t index, const IntRect& cell, const IntRect& withSpacing, CDrawArea& area,
                          CRegion& spacing, CRegion& marked) {
    fSheet->DrawCell(index, cell, withSpacing, area, spacing, marked);
}

bool CCellSheetItem::GetPart(std::int32_t index, IntPoint point, std::uint32_t& part) {
    return fSheet->GetCellPart(index, point, part);
}

CMenu* CCellSheetItem::GetContextMenu(std::int32_t index, IntPoint point, const CMouseEventInfo& event,
                                      bool& selectFirst) {
    return fSheet->GetCellContextMenu(index, point, event, selectFirst);
}

void CCellSheetItem::AdjustCursor(std::int32_t index, IntPoint point, const CEventInfo& event) {
    fSheet->AdjustCellCursor(index, point, event);
}

void CCellSheetItem::AdjustContextCursor(std::int32_t index, IntPoint point, const CEventInfo& event) {
    fSheet->AdjustCellContextCursor(index, point, event);
}

void CCellSheetItem::MouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point) {
    fSheet->CellMouseDown(event, index, point);
}

void CCellSheetItem::RightMouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point) {
    fSheet->CellRightMouseDown(event, index, point);
}

bool CCellSheetItem::ClickCount(const CMouseEventInfo& event, std::uint32_t count, std::int32_t index, IntPoint point) {
    return fSheet->CellClickCount(event, count, index, point);
}

IntPoint CCellSheetItem::MeasureSize(IntPoint /*available*/) {
    return fSheet->GetCellSize();
}

}  // namespace Orvix
