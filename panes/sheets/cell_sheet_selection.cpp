// The cell sheet's selection, and how it is reported.
#include "core/messages/value_message.h"
#include "core/time/clock.h"
#include "panes/sheets/cell_sheet.h"
#include "panes/sheets/cell_sheet_item.h"

namespace Orvix {

bool CCellSheet::HasSelection() const {
    return GetSelectionRange().count > 0;
}

SelectionRange CCellSheet::GetSelectionRange() const {
    CellSelection selection;
    GetSelection(selection);
    // Qualified because the member of the same name hides the free function, which does the
    // counting.
    return Orvix::GetSelectionRange(selection);
}

bool CCellSheet::GetSelection(CellSelection& selection) const {
    // Drops whatever the caller passed in, so the result has one entry per cell; an index without
    // an item stays 0.
    selection.assign(fSpec.count, 0);
    bool any = false;
    for (std::int32_t index = 0; index < fSpec.count; ++index) {
        const CCellSheetItem* item = GetCell(index);
        if (!item || !item->IsSelected()) continue;
        selection[index] = 1;
        any = true;
    }
    return any;
}

// Touches only the cells whose state differs. Going from cells 1 and 2 to cells 2 and 3 switches 1
// off and 3 on, and cell 2 is neither set nor redrawn.
bool CCellSheet::SetSelection(const CellSelection& selection, SelectionKind kind, Repaint when) {
    CRegion changes;
    bool changed = false;
    for (std::int32_t index = 0; index < fSpec.count; ++index) {
        CCellSheetItem* item = GetCell(index);
        // A selection shorter than the sheet switches off the cells past its end: with 2 entries
        // for 5 cells, cells 2 to 4 count as unselected.
        const bool selected = index < static_cast<std::int32_t>(selection.size()) && selection[index] != 0;
        if (!item || item->IsSelected() == selected) continue;
        item->SetSelected(selected);
        changed = true;
        CRegion::Union(changes, CRegion{VisibleCellRect(index)}, changes);
    }
    if (!changes.IsEmpty()) RedrawContentRegion(changes, when);
    // Tested apart from the region, because a cell with an empty visible rectangle adds nothing to
    // redraw but its change must still be reported.
    if (changed) SendSelectionValue(kind);
    return changed;
}

void CCellSheet::SendSelectionValue(SelectionKind kind) {
    // A sheet without an ID stays silent whatever the kind, since the message names its sender by
    // ID.
    if (kind == kSelection_Unreported || !GetId()) return;
    PassUpValue(CValueMessage{this, CModifierKeys{}, GetTickTime(), GetId(), static_cast<ChangeKind>(kind)});
}

void CCellSheet::SelectNone(SelectionKind kind, Repaint when) {
    fAnchor = -1;
    SetSelection(CellSelection(fSpec.count, 0), kind, when);
}

void CCellSheet::SelectAll(SelectionKind kind, Repaint when) {
    // On an empty sheet this gives -1, the same value SelectNone stores.
    fAnchor = fSpec.count - 1;
    SetSelection(CellSelection(fSpec.count, 1), kind, when);
}

void CCellSheet::SelectRange(std::int32_t first, std::int32_t last, Repaint when) {
    SetSelection(SelectionOfRange(fSpec.count, first, last), kSelection_ByUser, when);
}

void CCellSheet::SelectCell(std::int32_t index, bool extend, bool toggle, SelectionKind kind, Repaint when) {
    if (!GetCell(index)) return;
    CellSelection selection;
    GetSelection(selection);
    CellChoice choice = ChooseCell(selection, fAnchor, index, extend, toggle);
    // Stored before SetSelection, which may send a value message: a receiver that calls back into
    // the sheet then finds the new anchor.
    fAnchor = choice.anchor;
    SetSelection(choice.selection, kind, when);
}

void CCellSheet::SelectOnly(std::int32_t index, Repaint when) {
    fAnchor = index;
    SetSelection(SelectionOfRange(fSpec.count, index, index), kSelection_ByUser, when);
}

void CCellSheet::SelectFirst() {
    if (fSpec.count < 1) return;
    SelectOnly(0, Repaint::Later);
    RevealCell(0, false);
}

void CCellSheet::SelectLast() {
    if (fSpec.count < 1) return;
    SelectOnly(fSpec.count - 1, Repaint::Later);
    RevealCell(fSpec.count - 1, false);
}

void CCellSheet::MoveByArrowKey(ArrowKey key, bool shift) {
    // Without multiple selection Shift is ignored and the arrow moves as if pressed alone.
    const bool extend = shift && fSpec.options.Has(kCellSheet_MultiSelect);
    const ArrowMove move = MoveByArrow(key, GetSelectionRange(), fAnchor, fSpec.count, GetColumns(), extend);
    if (move.changes) {
        if (move.first == move.last) {
            SetSelection(SelectionOfRange(fSpec.count, move.first, move.last), kSelection_ByUser, Repaint::Later);
        } else {
            SelectRange(move.first, move.last, Repaint::Later);
        }
    }
    // Anchor and scrolling follow the move even when the selection stays as it was.
    fAnchor = move.anchor;
    RevealCell(move.reveal, false);
}

}  // namespace Orvix
