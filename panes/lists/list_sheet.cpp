// The list sheet's tree, layout, current row and painting.
#include "panes/lists/list_sheet.h"

#include "core/errors/guard.h"
#include "drawing/ports/system_port.h"

#include <utility>

namespace Orvix {

CListSheet::CListSheet(CView& parent, const CViewBuildContext& context) : CSheet(parent, context) {}

CListSheet::~CListSheet() {
    RunGuarded([this] { fRoot.reset(); });
}

std::unique_ptr<CListSheetRoot> CListSheet::CreateRoot() {
    return std::make_unique<CListSheetRoot>(*this);
}

CListSheetRoot& CListSheet::GetRoot() {
    if (!fRoot) fRoot = CreateRoot();
    return *fRoot;
}

void CListSheet::OnReady() {
    CSheet::OnReady();
    // A root that gets no rows now stays collapsed, and the sheet shows none until it is expanded.
    GetRoot().SetExpanded(true);
    Relayout(Repaint::Later);
}

void CListSheet::OnSlotRemoved(CListSheetSlot& slot) {
    if (fCurrent == &slot) fCurrent = nullptr;
    if (fHotSlot == &slot) {
        fHotSlot = nullptr;
        fHotPart = 0;
    }
    if (fPressedSlot == &slot) fPressedSlot = nullptr;
    // A command of the row's own menu may remove the row while the menu is still being closed.
    if (fContextSlot == &slot) fContextSlot = nullptr;
}

// ---- Layout ----

void CListSheet::UpdateLayout(Repaint when) {
    if (fLayoutValid) return;
    const IntPoint size = GetRoot().GetContentSize();
    SetContentFrame({0, 0, size.y > 0 ? size.x : 0, size.y}, Invalidate::Yes);
    fLayoutValid = true;
    Redraw(when);
}

void CListSheet::LoadNode(CListSheetNode& node, Repaint when) {
    if (node.LoadChildren()) Relayout(when);
}

void CListSheet::ReloadNode(CListSheetNode& node, Repaint when) {
    for (const CListSheetSlot* above = fCurrent ? fCurrent->GetParent() : nullptr; above; above = above->GetParent()) {
        if (above != &node) continue;
        ClearCurrent(when);
        break;
    }
    if (node.ReloadChildren()) Relayout(when);
}

void CListSheet::SetNodeExpanded(CListSheetNode& node, bool expanded, Repaint when) {
    if (node.IsExpanded() == expanded) return;
    node.SetExpanded(expanded);
    Relayout(when);
    RevealSlotTree(node, true);
}

void CListSheet::SetChildrenExpanded(CListSheetNode& node, bool expanded, Repaint when) {
    node.LoadChildren();
    bool changed = false;
    for (std::uint32_t index = 0; index < node.GetChildCount(); ++index) {
        CListSheetNode* child = node.GetChild(index).AsNode();
        if (!child || child->IsExpanded() == expanded) continue;
        child->SetExpanded(expanded);
        changed = true;
    }
    if (changed) Relayout(when);
}

// ---- The current row ----

void CListSheet::InvalidateSelection(CListSheetSlot& slot, Repaint when) {
    const CListSheetNode* node = slot.AsNode();
    if (node && node->SelectsChildren()) return InvalidateSlotTree(slot, when);
    InvalidateSlot(slot, when);
}

bool CListSheet::SetCurrent(CListSheetSlot* slot, Repaint when) {
    if (slot == fCurrent) return false;
    CListSheetSlot* old = std::exchange(fCurrent, slot);
    if (old) {
        old->SetSelected(false);
        InvalidateSelection(*old, when);
    }
    if (slot) {
        slot->SetSelected(true);
        InvalidateSelection(*slot, when);
    }
    OnCurrentChanged(when);
    return true;
}

void CListSheet::RevealSlot(CListSheetSlot& slot, bool nearest) {
    if (!slot.IsShown()) return;
    const std::optional rect = slot.GetRowRect(*this);
    if (!rect) return;
    nearest ? RevealRectEx(*rect, RevealWhen::PartlyHidden, ScrollNotice::Notify)
            : RevealRectCentered(*rect, ScrollNotice::Notify);
}

void CListSheet::RevealSlotTree(CListSheetSlot& slot, bool nearest) {
    if (!slot.IsShown()) return;
    const std::optional rect = slot.GetTotalRect(*this);
    if (!rect) return;
    nearest ? RevealRectEx(*rect, RevealWhen::PartlyHidden, ScrollNotice::Notify)
            : RevealRectCentered(*rect, ScrollNotice::Notify);
}

void CListSheet::ShowSlot(CListSheetSlot& slot, bool reveal, bool makeCurrent, bool expand, Repaint when) {
    if (makeCurrent) SetCurrent(&slot, Repaint::Later);
    bool changed = false;
    if (CListSheetNode* node = slot.AsNode(); expand && node && !node->IsExpanded()) {
        node->SetExpanded(true);
        changed = true;
    }
    if (!slot.IsShown()) {
        slot.ExpandAncestors();
        changed = true;
    }
    if (changed) Relayout(Repaint::Later);
    if (when == Repaint::Now && IsVisible()) UpdateWholeNow();
    if (reveal) RevealSlot(slot, false);
}

// ---- Painting ----

void CListSheet::InvalidateSlot(CListSheetSlot& slot, Repaint when) {
    if (IsVisible()) RedrawRows(slot.GetRowRect(*this), when);
}

void CListSheet::InvalidateSlotTree(CListSheetSlot& slot, Repaint when) {
    if (IsVisible()) RedrawRows(slot.GetTotalRect(*this), when);
}

void CListSheet::RedrawRows(const std::optional<IntRect>& rows, Repaint when) {
    if (!rows) return;
    // Rows reach across the bounds, beyond a narrow content frame, and are repainted as far.
    const IntRect clipped = rows->Intersection(GetBounds());
    if (!clipped.IsEmpty()) RedrawOwnRegion(CRegion{clipped}, when);
}

void CListSheet::DrawSlot(CListSheetSlot& /*slot*/, CDrawArea& area, const IntRect& row, std::int32_t /*depth*/) {
    FillWithBack(area.GetPort(), row);
}

void CListSheet::DrawEmpty(CSystemPort& port, const CRegion& region) {
    FillWithBack(port, region);
}

void CListSheet::OnDraw(const CDrawArea& area) {
    CDrawArea rest = area;
    if (IsRootExpanded()) {
        const IntRect bounds = rest.GetBounds();
        fRoot->DrawChildren(*this, rest, bounds.top, bounds.bottom, GetContentFrame().top, 0);
    }
    if (!rest.GetRegion().IsEmpty()) DrawEmpty(rest.GetPort(), rest.GetRegion());
}

IntPoint CListSheet::GetEndPosition() const {
    return {GetScrollX(), GetScrollRangeY()};
}

}  // namespace Orvix
