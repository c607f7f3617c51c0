// What the cell sheet does with the mouse, the keys and the messages that reach it.
#include "core/input/event_info.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/messages/value_message.h"
#include "panes/sheets/cell_sheet.h"
#include "panes/sheets/cell_sheet_item.h"
#include "windows/cursors/standard_cursors.h"

namespace Orvix {
namespace {

// Shift is not among them, because DoKeyFallback passes it on to the arrow moves.
constexpr CModifierKeys kNonPlainModifiers = kModifier_Ctrl | kModifier_Alt | kModifier_Command;

bool HasPlainModifiers(const CKeyboardMessage& message) {
    return !message.GetModifiers().HasAny(kNonPlainModifiers);
}

// Copies the plain event into the base part of a new press, so the fields that only a press has
// keep their defaults. The cursor methods use it to ask for a context menu when nothing has been
// pressed.
CMouseEventInfo PressAt(const CEventInfo& event) {
    CMouseEventInfo press;
    static_cast<CEventInfo&>(press) = event;
    return press;
}

}  // namespace

std::optional<CCellSheet::CellHit> CCellSheet::HitAt(RealPoint localPoint) const {
    // Rounds down rather than towards zero, so -0.5 becomes -1 and does not count as a point at 0.
    const IntPoint point = FloorToIntPoint(localPoint);
    const std::optional index = HitCell(point);
    if (!index) return std::nullopt;
    // The point is made relative to the cell's rectangle without its spacing. For a cell at (40,
    // 20), a press at (45.7, 22.3) gives (5, 2).
    return CellHit{*index, point - GetCellRect(*index).GetTopLeft()};
}

// ---- Presses ----

void CCellSheet::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsEnabled() || !IsActive()) return;
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) {
        fPressedCell = -1;
        return ClickOutside(event);
    }
    // A press on another cell starts a new click count, so two quick presses on neighbouring cells
    // do not make a double click. A press on the same cell leaves the count running for
    // OnPrimaryMultiClick.
    if (hit->index != fPressedCell) {
        fPressedCell = hit->index;
        RestartClickCount(event);
    }
    // The item decides for its own cell; the sheet's hook is for cells without one. The other
    // mouse methods divide the work in the same way.
    if (CCellSheetItem* item = GetCell(hit->index)) return item->MouseDown(event, hit->index, hit->point);
    CellMouseDown(event, hit->index, hit->point);
}

// False means that the click was not taken as a repeated one. After a press on cell 3, a second on
// cell 4 answers false but remembers 4, so later clicks there can count.
bool CCellSheet::OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) {
    if (!IsEnabled() || !IsActive()) return false;
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) {
        fPressedCell = -1;
        return false;
    }
    if (hit->index != fPressedCell) {
        // A repeated click counts only on the cell of the first.
        BreakClickSequence();
        fPressedCell = hit->index;
        return false;
    }
    if (CCellSheetItem* item = GetCell(hit->index)) return item->ClickCount(event, count, hit->index, hit->point);
    return CellClickCount(event, count, hit->index, hit->point);
}

void CCellSheet::OnContextDown(const CMouseEventInfo& event) {
    if (!IsEnabled() || !IsActive()) return;
    // With no cell remembered, the next primary press on a cell differs from fPressedCell and
    // starts its click count afresh.
    fPressedCell = -1;
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) return RightClickOutside(event);
    if (CCellSheetItem* item = GetCell(hit->index)) return item->RightMouseDown(event, hit->index, hit->point);
    CellRightMouseDown(event, hit->index, hit->point);
}

void CCellSheet::ClickOutside(const CMouseEventInfo& /*event*/) {
    if (fSpec.options.Has(kCellSheet_DeselectOutside)) SelectNone(kSelection_ByUser, Repaint::Now);
}

void CCellSheet::RightClickOutside(const CMouseEventInfo& event) {
    // The index -1 means that no cell is the context cell, so GetContextItem is null and the
    // menu's messages go to the sheet itself. Without a menu the press acts as a click outside and
    // may deselect.
    if (CMenu* menu = GetContextMenuOutside(event)) return PopUpContextMenu(event, *menu, -1);
    ClickOutside(event);
}

void CCellSheet::CellMouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint /*point*/) {
    // Without multiple selection the modifiers are ignored, and a press with Shift or Command
    // selects just like a plain one.
    if (!fSpec.options.Has(kCellSheet_MultiSelect)) {
        return SelectCell(index, false, false, kSelection_ByUser, Repaint::Later);
    }
    const bool extend = event.fModifiers.Has(kModifier_Shift);
    // Toggling one cell could leave gaps in the selection, so with kCellSheet_ContiguousSelect the
    // Command key has no effect here.
    const bool toggle = event.fModifiers.Has(kModifier_Command) && !fSpec.options.Has(kCellSheet_ContiguousSelect);
    SelectCell(index, extend, toggle, kSelection_ByUser, Repaint::Later);
}

void CCellSheet::CellRightMouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point) {
    CCellSheetItem* item = GetCell(index);
    bool selectFirst = false;
    CMenu* menu = item ? item->GetContextMenu(index, point, event, selectFirst)
                       : GetCellContextMenu(index, point, event, selectFirst);
    // With no menu to show, the right press does what a primary press on the cell does. It goes
    // straight to the handler and not through OnPrimaryDown, so fPressedCell stays -1.
    if (!menu) {
        if (item) return item->MouseDown(event, index, point);
        return CellMouseDown(event, index, point);
    }
    // Must come before the menu opens, so that its commands act on a selection that already holds
    // the cell.
    if (selectFirst) SelectOnly(index, Repaint::Now);
    PopUpContextMenu(event, *menu, index);
}

bool CCellSheet::CellClickCount(const CMouseEventInfo& /*event*/, std::uint32_t /*count*/, std::int32_t /*index*/,
                                IntPoint /*point*/) {
    return false;
}

CMenu* CCellSheet::GetContextMenuOutside(const CMouseEventInfo& /*event*/) {
    return GetContextMenu();
}

CMenu* CCellSheet::GetCellContextMenu(std::int32_t /*index*/, IntPoint /*point*/, const CMouseEventInfo& /*event*/,
                                      bool& /*selectFirst*/) {
    return GetContextMenu();
}

// ---- The hot cell ----

void CCellSheet::OnMouseEnter(const CEventInfo& event) {
    CSheet::OnMouseEnter(event);
    TrackHotCell(event);
}

void CCellSheet::OnMouseMoved(const CEventInfo& event) {
    CSheet::OnMouseMoved(event);
    TrackHotCell(event);
}

void CCellSheet::OnMouseLeave() {
    CSheet::OnMouseLeave();
    SetHotCell(-1, 0, Repaint::Now);
}

void CCellSheet::TrackHotCell(const CEventInfo& event) {
    // A sheet that is disabled or inactive is treated as if the pointer were over no cell, which
    // clears a hot cell left from before.
    const std::optional hit = IsEnabled() && IsActive() ? HitAt(event.fPoint) : std::nullopt;
    std::uint32_t part = 0;
    if (hit) {
        CCellSheetItem* item = GetCell(hit->index);
        const bool hasPart =
            item ? item->GetPart(hit->index, hit->point, part) : GetCellPart(hit->index, hit->point, part);
        // A cell may refuse by answering false. Control then falls through, and the sheet has no
        // hot cell even though the pointer is over one.
        if (hasPart) return SetHotCell(hit->index, part, Repaint::Now);
    }
    SetHotCell(-1, 0, Repaint::Now);
}

bool CCellSheet::GetCellPart(std::int32_t /*index*/, IntPoint /*point*/, std::uint32_t& part) {
    part = 0;
    return true;
}

void CCellSheet::SetHotCell(std::int32_t index, std::uint32_t part, Repaint when) {
    // Mouse moves arrive in quick succession, and most stay within one part; this keeps them from
    // repainting anything.
    if (index == fHotCell && part == fHotPart) return;
    const std::int32_t old = fHotCell;
    fHotCell = index;
    fHotPart = part;
    // Both cells are only marked here and are painted together by the single update below, after
    // the fields hold the new state. When just the part changes, the old and new index are equal
    // and the cell is marked once.
    if (old != index) InvalidateCell(old, Repaint::Later);
    InvalidateCell(index, Repaint::Later);
    if (when == Repaint::Now && IsVisible()) UpdateVisibleNow();
}

// ---- Cursors ----

void CCellSheet::AdjustCursor(const CEventInfo& event) {
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) return AdjustCursorOutside(event);
    if (CCellSheetItem* item = GetCell(hit->index)) return item->AdjustCursor(hit->index, hit->point, event);
    AdjustCellCursor(hit->index, hit->point, event);
}

void CCellSheet::AdjustMenuCursor(const CEventInfo& event) {
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) return AdjustContextCursorOutside(event);
    if (CCellSheetItem* item = GetCell(hit->index)) return item->AdjustContextCursor(hit->index, hit->point, event);
    AdjustCellContextCursor(hit->index, hit->point, event);
}

void CCellSheet::AdjustCursorOutside(const CEventInfo& event) {
    CSheet::AdjustCursor(event);
}

void CCellSheet::AdjustCellCursor(std::int32_t /*index*/, IntPoint /*point*/, const CEventInfo& event) {
    CSheet::AdjustCursor(event);
}

void CCellSheet::AdjustContextCursorOutside(const CEventInfo& event) {
    // The menu is only looked up, not opened. An override of GetContextMenuOutside is thus called
    // while the pointer merely moves, and must be able to answer without a real press.
    if (GetContextMenuOutside(PressAt(event))) return GetMenuArrowCursor().Show();
    AdjustCursorOutside(event);
}

void CCellSheet::AdjustCellContextCursor(std::int32_t index, IntPoint point, const CEventInfo& event) {
    CCellSheetItem* item = GetCell(index);
    bool selectFirst = false;
    const CMouseEventInfo press = PressAt(event);
    // The same question as in CellRightMouseDown, but the answer in selectFirst is dropped:
    // showing a cursor must not change the selection.
    CMenu* menu = item ? item->GetContextMenu(index, point, press, selectFirst)
                       : GetCellContextMenu(index, point, press, selectFirst);
    if (menu) return GetMenuArrowCursor().Show();
    if (item) return item->AdjustCursor(index, point, event);
    AdjustCellCursor(index, point, event);
}

// ---- Keys ----

bool CCellSheet::DoKeyFallback(const CKeyboardMessage& message) {
    // While a cell is edited its keys are the field's, and Return ends the edit.
    if (IsEditing() || !IsUsable() || !HasPlainModifiers(message)) return CSheet::DoKeyFallback(message);

    const bool shift = message.GetModifiers().Has(kModifier_Shift);
    // The moves are virtual, and a call through a member pointer still reaches a subclass's
    // override of MoveRight and the others.
    const struct {
        KeyCode key;
        void (CCellSheet::*move)(bool);
    } kArrows[] = {{KeyCode::Right, &CCellSheet::MoveRight},
                   {KeyCode::Left, &CCellSheet::MoveLeft},
                   {KeyCode::Down, &CCellSheet::MoveDown},
                   {KeyCode::Up, &CCellSheet::MoveUp}};
    for (const auto& arrow : kArrows) {
        if (!message.IsKeyDown(arrow.key)) continue;
        (this->*arrow.move)(shift);
        // The key counts as handled whatever the move did, so an arrow at the edge of the grid
        // does not go on to the sheet's fall-back.
        return true;
    }
    // With Shift held, Home and End are not taken here and go to the sheet's own fall-back.
    if (!shift && message.IsKeyDown(KeyCode::Home)) {
        SelectFirst();
        return true;
    }
    if (!shift && message.IsKeyDown(KeyCode::End)) {
        SelectLast();
        return true;
    }
    return CSheet::DoKeyFallback(message);
}

// ---- Messages ----

bool CCellSheet::DoCommand(const CCommandMessage& message) {
    // The context item exists only while PopUpContextMenu has set fContextCell; at -1 GetCell
    // answers null. An item that returns false lets the message go on to the sheet. DoValue and
    // DoMenu follow the same rule.
    if (CCellSheetItem* item = GetContextItem(); item && item->DoCommand(message)) return true;
    return DoCommandFallback(message);
}

bool CCellSheet::DoValue(const CValueMessage& message) {
    if (CCellSheetItem* item = GetContextItem(); item && item->DoValue(message)) return true;
    return DoValueFallback(message);
}

bool CCellSheet::DoMenu(const CMenuMessage& message) {
    if (CCellSheetItem* item = GetContextItem(); item && item->DoMenu(message)) return true;
    return DoMenuFallback(message);
}

bool CCellSheet::DoKeyboard(const CKeyboardMessage& message) {
    // An unusable sheet offers the key neither to the context item nor to its own selection keys.
    // Otherwise the item comes first, then the arrows, Home and End, and the view's handling last.
    if (IsUsable()) {
        if (CCellSheetItem* item = GetContextItem(); item && item->DoKeyboard(message)) return true;
        if (DoKeyFallback(message)) return true;
    }
    return DoViewKeyboard(message);
}

}  // namespace Orvix
