// What the list sheet does with the mouse, its context menus, the keys and the messages that reach it.
#include "core/base/scope_exit.h"
#include "core/base/weak_ref.h"
#include "core/errors/guard.h"
#include "core/input/event_info.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/messages/value_message.h"
#include "panes/lists/list_sheet.h"
#include "panes/menus/menu.h"
#include "windows/cursors/standard_cursors.h"

namespace Orvix {
namespace {

/// How far right of the press a row's menu opens, clear of the pointer.
constexpr double kMenuOffsetX = 4;

/// On this platform Ctrl stands for the command key too.
constexpr CModifierKeys kCtrlShortcut = kModifier_Ctrl | kModifier_Command;

CMouseEventInfo PressAt(const CEventInfo& event) {
    CMouseEventInfo press;
    static_cast<CEventInfo&>(press) = event;
    return press;
}

}  // namespace

CListSheetSlot* CListSheet::HitTest(IntPoint point, std::int32_t& top) {
    if (!IsRootExpanded()) return nullptr;
    top = GetContentFrame().top;
    return fRoot->HitTestChildren(point, top);
}

std::optional<CListSheet::RowHit> CListSheet::HitAt(RealPoint localPoint) {
    const IntPoint point = TruncToIntPoint(localPoint);
    std::int32_t top = 0;
    CListSheetSlot* slot = HitTest(point, top);
    if (!slot) return std::nullopt;
    return RowHit{slot, {point.x - GetContentFrame().left, point.y - top}};
}

// ---- The hot row ----

void CListSheet::SetHotSlot(CListSheetSlot* slot, std::uint32_t part, Repaint when) {
    if (slot == fHotSlot && part == fHotPart) return;
    CListSheetSlot* old = std::exchange(fHotSlot, slot);
    fHotPart = part;
    if (old && old != slot) InvalidateSlot(*old, when);
    if (slot) InvalidateSlot(*slot, when);
}

void CListSheet::TrackHotSlot(const CEventInfo& event) {
    if (IsEnabled() && IsActive()) {
        if (const std::optional hit = HitAt(event.fPoint)) {
            std::uint32_t part = 0;
            if (hit->slot->GetPart(hit->point, part)) return SetHotSlot(hit->slot, part, Repaint::Now);
        }
    }
    SetHotSlot(nullptr, 0, Repaint::Now);
}

void CListSheet::OnMouseEnter(const CEventInfo& event) {
    CSheet::OnMouseEnter(event);
    TrackHotSlot(event);
}

void CListSheet::OnMouseMoved(const CEventInfo& event) {
    CSheet::OnMouseMoved(event);
    TrackHotSlot(event);
}

void CListSheet::OnMouseLeave() {
    CSheet::OnMouseLeave();
    SetHotSlot(nullptr, 0, Repaint::Now);
}

// ---- Presses ----

void CListSheet::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsEnabled() || !IsActive()) {
        fPressedSlot = nullptr;
        return;
    }
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) {
        fPressedSlot = nullptr;
        return ClickOutside(event);
    }
    fPressedSlot = hit->slot;
    hit->slot->MouseDown(*this, event, hit->point);
}

bool CListSheet::OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) {
    if (!IsEnabled() || !IsActive()) return false;
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) {
        fPressedSlot = nullptr;
        return false;
    }
    if (hit->slot != fPressedSlot) {
        // A repeated click counts only on the row of the first.
        BreakClickSequence();
        fPressedSlot = hit->slot;
        return false;
    }
    return hit->slot->ClickCount(*this, event, count, hit->point);
}

void CListSheet::OnContextDown(const CMouseEventInfo& event) {
    fPressedSlot = nullptr;
    if (!IsEnabled() || !IsActive()) return;
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) return RightClickOutside(event);
    hit->slot->RightMouseDown(*this, event, hit->point);
}

void CListSheet::ClickOutside(const CMouseEventInfo& /*event*/) {
    ClearCurrent(Repaint::Now);
}

void CListSheet::RightClickOutside(const CMouseEventInfo& event) {
    if (CMenu* menu = GetContextMenuOutside(event)) return PopUpContextMenu(event, *menu, nullptr);
    ClickOutside(event);
}

void CListSheet::SlotMouseDown(CListSheetSlot& slot, const CMouseEventInfo& /*event*/, IntPoint /*point*/) {
    SetCurrent(&slot, Repaint::Now);
}

void CListSheet::SlotRightMouseDown(CListSheetSlot& slot, const CMouseEventInfo& event, IntPoint point) {
    bool selectFirst = false;
    CMenu* menu = slot.GetContextMenu(*this, selectFirst, event);
    if (!menu) return slot.MouseDown(*this, event, point);
    if (selectFirst) SetCurrent(&slot, Repaint::Now);
    PopUpContextMenu(event, *menu, &slot);
}

bool CListSheet::SlotClickCount(CListSheetSlot& slot, const CMouseEventInfo& /*event*/, std::uint32_t count,
                                IntPoint /*point*/) {
    CListSheetNode* node = slot.AsNode();
    if (count < 2 || !node) return false;
    SetNodeExpanded(*node, !node->IsExpanded(), Repaint::Now);
    return true;
}

// ---- Context menus ----

CMenu* CListSheet::GetContextMenuOutside(const CMouseEventInfo& /*event*/) {
    return GetContextMenu();
}

CMenu* CListSheet::GetSlotContextMenu(CListSheetSlot& /*slot*/, bool& /*selectFirst*/,
                                      const CMouseEventInfo& /*event*/) {
    return GetContextMenu();
}

void CListSheet::GetContextMenuPosition(CListSheetSlot& /*slot*/, RealPoint& point, double& fractionX,
                                        double& fractionY) {
    point.x += kMenuOffsetX;
    fractionX = 0;
    fractionY = 0;
}

void CListSheet::PopUpContextMenu(const CMouseEventInfo& event, CMenu& menu, CListSheetSlot* slot) {
    CMouseEventInfo press = event;
    double fractionX = 0;
    double fractionY = 0;
    if (slot) {
        slot->GetContextMenuPosition(*this, press.fPoint, fractionX, fractionY);
    } else {
        press.fPoint.x += kMenuOffsetX;
    }
    press.fPoint = LocalToGlobal(press.fPoint);

    const WeakRef self{this};
    fContextSlot = slot;
    if (slot) InvalidateSlot(*slot, Repaint::Now);
    // The row stops being the context row however the menu ends. A command may have removed it meanwhile, and then
    // nothing is left to repaint.
    const ScopeExit restore{[this, self] {
        if (!self) return;
        CListSheetSlot* const context = std::exchange(fContextSlot, nullptr);
        if (context) RunGuarded([&] { InvalidateSlot(*context, Repaint::Now); });
    }};
    menu.TrackPopup(this, press, fractionX, fractionY);
}

// ---- Cursors ----

void CListSheet::AdjustCursor(const CEventInfo& event) {
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) return AdjustCursorOutside(event);
    hit->slot->AdjustCursor(*this, event, hit->point);
}

void CListSheet::AdjustMenuCursor(const CEventInfo& event) {
    const std::optional hit = HitAt(event.fPoint);
    if (!hit) return AdjustContextCursorOutside(event);
    hit->slot->AdjustContextCursor(*this, event, hit->point);
}

void CListSheet::AdjustCursorOutside(const CEventInfo& /*event*/) {
    GetArrowCursor().Show();
}

void CListSheet::AdjustContextCursorOutside(const CEventInfo& event) {
    if (GetContextMenuOutside(PressAt(event))) return GetMenuArrowCursor().Show();
    AdjustCursorOutside(event);
}

void CListSheet::AdjustSlotCursor(CListSheetSlot& /*slot*/, const CEventInfo& /*event*/, IntPoint /*point*/) {
    GetArrowCursor().Show();
}

void CListSheet::AdjustSlotContextCursor(CListSheetSlot& slot, const CEventInfo& event, IntPoint point) {
    bool selectFirst = false;
    if (slot.GetContextMenu(*this, selectFirst, PressAt(event))) return GetMenuArrowCursor().Show();
    slot.AdjustCursor(*this, event, point);
}

// ---- Keys ----

void CListSheet::MoveToNext() {
    CListSheetSlot* next = nullptr;
    if (!fCurrent) {
        CListSheetRoot& root = GetRoot();
        root.LoadChildren();
        if (root.HasChildren()) next = &root.GetChild(0);
    } else {
        next = fCurrent->GetNext(true, true);
    }
    if (!next || next->AsRoot()) return;
    ShowSlot(*next, true, true, false, Repaint::Later);
}

void CListSheet::MoveToPrevious() {
    CListSheetSlot* previous = nullptr;
    if (!fCurrent) {
        CListSheetNode* node = &GetRoot();
        while (node) {
            node->LoadChildren();
            if (!node->HasChildren()) break;
            previous = &node->GetChild(node->GetChildCount() - 1);
            node = previous->AsNode();
            if (node && !node->IsExpanded()) break;
        }
    } else {
        previous = fCurrent->GetPrevious(true, true);
    }
    if (!previous || previous->AsRoot()) return;
    ShowSlot(*previous, true, true, false, Repaint::Later);
}

bool CListSheet::HandleArrowKeys(const CKeyboardMessage& message) {
    if (message.IsKeyDown(KeyCode::Down)) {
        MoveToNext();
        return true;
    }
    if (message.IsKeyDown(KeyCode::Up)) {
        MoveToPrevious();
        return true;
    }
    CListSheetNode* node = fCurrent ? fCurrent->AsNode() : nullptr;
    if (message.MatchesShortcut(KeyCode::Right, kCtrlShortcut)) {
        if (node && !node->IsExpanded()) {
            node->LoadChildren();
            if (node->HasChildren()) SetNodeExpanded(*node, true, Repaint::Later);
        }
        return true;
    }
    if (message.MatchesShortcut(KeyCode::Left, kCtrlShortcut)) {
        if (node && node->IsExpanded()) SetNodeExpanded(*node, false, Repaint::Later);
        return true;
    }
    return false;
}

bool CListSheet::DoKeyFallback(const CKeyboardMessage& message) {
    return HandleArrowKeys(message) || CSheet::DoKeyFallback(message);
}

// ---- Messages ----

template <class Message>
bool CListSheet::OfferToRows(const Message& message, bool (CListSheetSlot::*handler)(const Message&)) {
    if (fContextSlot && (fContextSlot->*handler)(message)) return true;
    return fCurrent && (fCurrent->*handler)(message);
}

bool CListSheet::DoCommand(const CCommandMessage& message) {
    return OfferToRows(message, &CListSheetSlot::DoCommand) || DoCommandFallback(message);
}

bool CListSheet::DoValue(const CValueMessage& message) {
    return OfferToRows(message, &CListSheetSlot::DoValue) || DoValueFallback(message);
}

bool CListSheet::DoMenu(const CMenuMessage& message) {
    return OfferToRows(message, &CListSheetSlot::DoMenu) || DoMenuFallback(message);
}

bool CListSheet::DoKeyboard(const CKeyboardMessage& message) {
    if (IsUsable() && (OfferToRows(message, &CListSheetSlot::DoKeyboard) || DoKeyFallback(message))) return true;
    return DoViewKeyboard(message);
}

}  // namespace Orvix
