// The rows of a list sheet: their sizes, places, walks, drawing and hit-testing.
#include "panes/lists/list_sheet_slot.h"

#include "drawing/regions/draw_area.h"
#include "panes/lists/list_sheet.h"

#include <algorithm>
#include <utility>

namespace Orvix {

// ---- The slot ----

CListSheet* CListSheetSlot::GetSheet() const {
    return fParent ? fParent->GetSheet() : nullptr;
}

CListSheetRoot* CListSheetSlot::GetRoot() const {
    return fParent ? fParent->GetRoot() : nullptr;
}

// Looks only at the parent's list. With `deep` it then walks down the last children of the sibling
// before: if that sibling is open and holds B1 and B2, and B2 is closed, the answer is B2, the row
// drawn just above this one.
CListSheetSlot* CListSheetSlot::GetPrevious(bool deep, bool toParent) const {
    if (!fParent) return nullptr;
    const std::uint32_t index = fParent->IndexOfChild(this);
    // For a top-level row the parent is the root, which has no row; a caller that passes
    // `toParent` can tell it by AsRoot().
    if (index == 0) return toParent ? fParent : nullptr;
    CListSheetSlot* previous = &fParent->GetChild(index - 1);
    if (!deep) return previous;
    while (CListSheetNode* node = previous->AsNode()) {
        // HasChildren is asked as well because an open node may be empty, and the unsigned count
        // less 1 would then wrap around.
        if (!node->IsExpanded() || !node->HasChildren()) break;
        previous = &node->GetChild(node->GetChildCount() - 1);
    }
    return previous;
}

CListSheetSlot* CListSheetSlot::GetNext(bool deep, bool wrap) const {
    if (const CListSheetNode* node = AsNode(); deep && node && node->IsExpanded() && node->HasChildren()) {
        return &node->GetChild(0);
    }
    if (!fParent) return nullptr;
    const std::uint32_t next = fParent->IndexOfChild(this) + 1;
    if (next < fParent->GetChildCount()) return &fParent->GetChild(next);
    // `deep` is false on the way up: the parent's children have just been passed, and a deep step
    // from it would lead back into its first child. The climb ends with null at the root, which
    // has no parent.
    return wrap ? fParent->GetNext(false, wrap) : nullptr;
}

// Clears the flag and leaves the old width and height in place, since UpdateSize compares the new
// measure with them to tell whether the row changed.
void CListSheetSlot::InvalidateSize() {
    fFlags.Clear(kRowSizeKnown);
    if (fParent) fParent->InvalidateContentSize();
}

bool CListSheetSlot::UpdateSize() {
    if (fFlags.Has(kRowSizeKnown)) return false;
    const IntPoint measured = MeasureSize();
    // Kept in 16 bits a side: a larger row wraps around.
    const auto width = static_cast<std::int16_t>(measured.x);
    const auto height = static_cast<std::int16_t>(measured.y);
    const bool changed = width != fRowWidth || height != fRowHeight;
    fRowWidth = width;
    fRowHeight = height;
    fFlags.Set(kRowSizeKnown);
    return changed;
}

IntPoint CListSheetSlot::GetSize() {
    UpdateSize();
    return {fRowWidth, fRowHeight};
}

// The answer is worked out anew at each call: the parent adds up the rows above this one, asks its
// own parent for its top, and so on up to the root, which answers with the top of the content
// frame. One collapsed ancestor on the way makes the whole answer nothing.
std::optional<std::int32_t> CListSheetSlot::GetTop() const {
    return fParent ? fParent->GetChildTop(this) : std::nullopt;
}

std::optional<IntRect> CListSheetSlot::GetRowRect(const CListSheet& sheet) const {
    const std::optional top = GetTop();
    if (!top) return std::nullopt;
    // The size is measured on demand, which changes no place.
    const std::int32_t height = const_cast<CListSheetSlot*>(this)->GetSize().y;
    return IntRect{sheet.GetContentFrame().left, *top, sheet.GetExtent().right, *top + height};
}

std::optional<IntRect> CListSheetSlot::GetTotalRect(const CListSheet& sheet) const {
    const std::optional top = GetTop();
    if (!top) return std::nullopt;
    // This can load children: the total of an expanded node goes through ComputeContentSize, which
    // fills a node before it measures it.
    const std::int32_t height = const_cast<CListSheetSlot*>(this)->GetTotalSize().y;
    return IntRect{sheet.GetContentFrame().left, *top, sheet.GetExtent().right, *top + height};
}

bool CListSheetSlot::IsShown() const {
    // The root's own flag counts too: its IsShown is true, but a top-level row is shown only while
    // the root is expanded.
    return fParent && fParent->IsExpanded() && fParent->IsShown();
}

// Goes from the nearest ancestor upwards. Each node that opens marks the content size of the one
// above as unknown, so the new heights reach the top step by step. A node that refuses to expand
// stays closed and the walk goes on, so IsShown may still be false afterwards.
void CListSheetSlot::ExpandAncestors() {
    if (!fParent) return;
    fParent->SetExpanded(true);
    fParent->ExpandAncestors();
}

void CListSheetSlot::InvalidateRow(Repaint when) {
    if (!IsShown()) return;
    if (CListSheet* sheet = GetSheet()) sheet->InvalidateSlot(*this, when);
}

void CListSheetSlot::Draw(CListSheet& sheet, CDrawArea& area, const IntRect& row, std::int32_t depth) {
    sheet.DrawSlot(*this, area, row, depth);
}

void CListSheetSlot::DrawTree(CListSheet& sheet, CDrawArea& area, std::int32_t /*areaTop*/, std::int32_t /*areaBottom*/,
                              std::int32_t y, std::int32_t depth) {
    const IntRect row{sheet.GetContentFrame().left, y, sheet.GetExtent().right, y + GetSize().y};
    Draw(sheet, area, row, depth);
    // Must follow Draw, which finds the row still in the region. The whole rectangle is taken out,
    // whatever Draw painted of it, so a row class has to fill its background itself.
    CRegion::Difference(area.GetRegion(), CRegion{row}, area.GetRegion());
}

CListSheetSlot* CListSheetSlot::HitTest(IntPoint point, std::int32_t& y) {
    // The bottom edge belongs to the next row: at y 100 with a height of 20, points 100 to 119
    // hit. The x of the point is not looked at.
    return point.y >= y && point.y < y + GetSize().y ? this : nullptr;
}

bool CListSheetSlot::GetPart(IntPoint /*point*/, std::uint32_t& part) {
    part = 0;
    return true;
}

CMenu* CListSheetSlot::GetContextMenu(CListSheet& sheet, bool& selectFirst, const CMouseEventInfo& event) {
    return sheet.GetSlotContextMenu(*this, selectFirst, event);
}

void CListSheetSlot::GetContextMenuPosition(CListSheet& sheet, RealPoint& point, double& fractionX, double& fractionY) {
    sheet.GetContextMenuPosition(*this, point, fractionX, fractionY);
}

void CListSheetSlot::AdjustCursor(CListSheet& sheet, const CEventInfo& event, IntPoint point) {
    sheet.AdjustSlotCursor(*this, event, point);
}

void CListSheetSlot::AdjustContextCursor(CListSheet& sheet, const CEventInfo& event, IntPoint point) {
    sheet.AdjustSlotContextCursor(*this, event, point);
}

void CListSheetSlot::MouseDown(CListSheet& sheet, const CMouseEventInfo& event, IntPoint point) {
    sheet.SlotMouseDown(*this, event, point);
}

void CListSheetSlot::RightMouseDown(CListSheet& sheet, const CMouseEventInfo& event, IntPoint point) {
    sheet.SlotRightMouseDown(*this, event, point);
}

bool CListSheetSlot::ClickCount(CListSheet& sheet, const CMouseEventInfo& event, std::uint32_t count, IntPoint point) {
    return sheet.SlotClickCount(*this, event, count, point);
}

// ---- The node ----

CListSheetNode::~CListSheetNode() {
    // Reports through the parent chain, so the parent must still exist here; it does when the
    // parent deletes this node from its list. A subclass's override of DeleteChildren is not
    // reached from this destructor.
    DeleteChildren();
}

void CListSheetNode::SetSelected(bool selected) {
    CListSheetSlot::SetSelected(selected);
    if (!SelectsChildren()) return;
    // Done for a collapsed node too, so that hidden children get the same state. A child node that
    // selects its children passes it further down.
    LoadChildren();
    for (const auto& child : fChildren) {
        child->SetSelected(selected);
    }
}

void CListSheetNode::SetExpanded(bool expanded) {
    if (expanded == IsExpanded()) return;
    if (expanded) {
        // Must come before CanExpand, which by default asks HasChildren and would refuse a node
        // that is not filled yet.
        LoadChildren();
        if (!CanExpand()) return;
    } else if (!CanCollapse()) {
        return;
    }
    // Set before the calls below, so that DidExpand and DidCollapse see the new state; the handler
    // puts it back if one of them throws.
    SetFlag(kExpanded, expanded);
    try {
        // The node's own content size stays valid, as opening changes only whether it counts in
        // the parent's sum.
        InvalidateParentLayout();
        expanded ? DidExpand() : DidCollapse();
    } catch (...) {
        SetFlag(kExpanded, !expanded);
        throw;
    }
}

// The old children stay in the list, and are still counted, until the next LoadChildren deletes
// them. UnloadChildren deletes them at once.
void CListSheetNode::ForgetChildren() {
    SetFlag(kChildrenLoaded, false);
    InvalidateContentSize();
}

bool CListSheetNode::LoadChildren() {
    if (AreChildrenLoaded()) return false;
    // Set before the filling, so that a call back into this node that loads first, such as
    // InsertChild from FillChildren, returns here at once and does not start a second fill.
    SetFlag(kChildrenLoaded, true);
    try {
        DeleteChildren();
        FillChildren(fChildren);
    } catch (...) {
        // Children made before the failure stay in the list for now; the next load deletes them
        // before it fills again.
        ForgetChildren();
        throw;
    }
    InvalidateRow(Repaint::Later);
    return true;
}

bool CListSheetNode::ReloadChildren() {
    ForgetChildren();
    return LoadChildren();
}

void CListSheetNode::UnloadChildren() {
    ForgetChildren();
    DeleteChildren();
}

bool CListSheetNode::LoadTree() {
    bool loaded = LoadChildren();
    for (const auto& child : fChildren) {
        // The call stands left of `||` so that it runs for each node; the other way round, the
        // first load would keep the later nodes from being loaded.
        if (CListSheetNode* node = child->AsNode()) loaded = node->LoadTree() || loaded;
    }
    return loaded;
}

bool CListSheetNode::LoadExpanded() {
    bool loaded = LoadChildren();
    // Tested after the load, so a collapsed node met on the way down has its own children loaded
    // as well, but nothing deeper.
    if (!IsExpanded()) return loaded;
    for (const auto& child : fChildren) {
        if (CListSheetNode* node = child->AsNode()) loaded = node->LoadExpanded() || loaded;
    }
    return loaded;
}

std::optional<std::uint32_t> CListSheetNode::FindChild(const CListSheetSlot* slot) const {
    if (!slot) return std::nullopt;
    const auto found = std::ranges::find(fChildren, slot, &std::unique_ptr<CListSheetSlot>::get);
    if (found == fChildren.end()) return std::nullopt;
    return static_cast<std::uint32_t>(found - fChildren.begin());
}

std::uint32_t CListSheetNode::IndexOfChild(const CListSheetSlot* slot) const {
    return FindChild(slot).value_or(0);
}

void CListSheetNode::RelayoutSheet(bool relayout, Repaint when) const {
    if (CListSheet* sheet = GetSheet(); relayout && sheet) sheet->Relayout(when);
}

void CListSheetNode::InsertChild(std::unique_ptr<CListSheetSlot> slot, std::uint32_t index, bool relayout,
                                 Repaint when) {
    // Comes first because a later load would begin with DeleteChildren and take the new slot with
    // it.
    LoadChildren();
    if (!slot) return;
    const std::size_t at = std::min<std::size_t>(index, fChildren.size());
    fChildren.insert(fChildren.begin() + static_cast<std::ptrdiff_t>(at), std::move(slot));
    InvalidateContentSize();
    RelayoutSheet(relayout, when);
}

void CListSheetNode::AppendChild(std::unique_ptr<CListSheetSlot> slot, bool relayout, Repaint when) {
    InsertChild(std::move(slot), GetChildCount(), relayout, when);
}

void CListSheetNode::PrependChild(std::unique_ptr<CListSheetSlot> slot, bool relayout, Repaint when) {
    InsertChild(std::move(slot), 0, relayout, when);
}

void CListSheetNode::MoveChild(CListSheetSlot& slot, std::uint32_t index, bool relayout, Repaint when) {
    LoadChildren();
    // FindChild and not IndexOfChild, whose 0 for a slot that is no child would move the first
    // child.
    const std::optional from = FindChild(&slot);
    if (index >= fChildren.size() || !from) return;
    if (*from != index) {
        std::unique_ptr<CListSheetSlot> moved = std::move(fChildren[*from]);
        fChildren.erase(fChildren.begin() + *from);
        // The index is the place in the finished list: with A, B, C, D, moving A to 2 leaves B, C,
        // D after the erase and then gives B, C, A, D.
        fChildren.insert(fChildren.begin() + index, std::move(moved));
    }
    InvalidateContentSize();
    RelayoutSheet(relayout, when);
}

void CListSheetNode::RemoveChild(CListSheetSlot& slot, bool relayout, Repaint when) {
    LoadChildren();
    if (const std::optional index = FindChild(&slot)) RemoveChildAt(*index, relayout, when);
}

void CListSheetNode::RemoveChildAt(std::uint32_t index, bool relayout, Repaint when) {
    LoadChildren();
    if (index >= fChildren.size()) return;
    // Told while the slot is still in the list, so that the sheet can still ask for its parent and
    // place.
    if (CListSheet* sheet = GetSheet()) sheet->OnSlotRemoved(*fChildren[index]);
    // Held here until the function ends, so the slot is out of the list before its destructor
    // runs, and is deleted after the new layout.
    const std::unique_ptr<CListSheetSlot> removed = std::move(fChildren[index]);
    fChildren.erase(fChildren.begin() + index);
    InvalidateContentSize();
    RelayoutSheet(relayout, when);
}

void CListSheetNode::RemoveAllChildren(bool relayout, Repaint when) {
    if (HasChildren()) {
        DeleteChildren();
        InvalidateContentSize();
    }
    // Marks the empty list as loaded, also when nothing had been loaded before; otherwise the next
    // question would call FillChildren and bring rows back.
    SetFlag(kChildrenLoaded, true);
    RelayoutSheet(relayout, when);
}

void CListSheetNode::DeleteChildren() {
    if (CListSheet* sheet = GetSheet()) {
        // All direct children are reported before the first is deleted. Rows further down are
        // reported when their own node is destroyed.
        for (const auto& child : fChildren) {
            sheet->OnSlotRemoved(*child);
        }
    }
    // The member is emptied first, so that code which reaches this node while the children are
    // being destroyed finds no half-deleted list.
    Children children = std::exchange(fChildren, {});
    while (!children.empty()) {
        children.pop_back();
    }
}

std::optional<std::int32_t> CListSheetNode::GetChildrenTop() const {
    const std::optional top = GetTop();
    if (!top) return std::nullopt;
    return *top + const_cast<CListSheetNode*>(this)->GetSize().y;
}

std::optional<std::int32_t> CListSheetNode::GetChildTop(const CListSheetSlot* child) const {
    if (!IsExpanded()) return std::nullopt;
    const std::optional top = GetChildrenTop();
    if (!top || !child) return top;
    auto& self = const_cast<CListSheetNode&>(*this);
    self.LoadChildren();
    std::int32_t y = *top;
    for (const auto& each : fChildren) {
        if (each.get() == child) return y;
        // Adds the total height, so an open sibling counts with its children: from a top of 50,
        // past a row of 20 and an open node of 20 with 60 of content, the next child lies at 150.
        y += each->GetTotalSize().y;
    }
    return std::nullopt;
}

std::optional<IntRect> CListSheetNode::GetChildrenRect(const CListSheet& sheet) const {
    if (!IsExpanded()) return std::nullopt;
    const std::optional top = GetChildrenTop();
    if (!top) return std::nullopt;
    const std::int32_t height = const_cast<CListSheetNode*>(this)->GetContentSize().y;
    return IntRect{sheet.GetContentFrame().left, *top, sheet.GetExtent().right, *top + height};
}

void CListSheetNode::InvalidateParentLayout() {
    if (CListSheetNode* parent = GetParent()) parent->InvalidateContentSize();
}

void CListSheetNode::InvalidateContentSize() {
    SetFlag(kContentSizeKnown, false);
    // The climb stops at a collapsed node, whose content is not part of its total. SetExpanded
    // tells the parent when the node opens later.
    if (IsExpanded()) InvalidateParentLayout();
}

bool CListSheetNode::UpdateContentSize() {
    if (HasFlag(kContentSizeKnown)) return false;
    const IntPoint size = ComputeContentSize();
    const bool changed = size != fContentSize;
    fContentSize = size;
    // Set after the measuring, so that a failure while loading or measuring leaves the size
    // unknown and it is tried again.
    SetFlag(kContentSizeKnown, true);
    return changed;
}

IntPoint CListSheetNode::GetContentSize() {
    UpdateContentSize();
    return fContentSize;
}

IntPoint CListSheetNode::GetTotalSize() {
    const IntPoint row = GetSize();
    if (!IsExpanded()) return row;
    const IntPoint content = GetContentSize();
    // A row of 120 by 20 over content of 200 by 60 gives 200 by 80.
    return {std::max(row.x, content.x), row.y + content.y};
}

IntPoint CListSheetNode::ComputeContentSize() {
    LoadChildren();
    IntPoint size;
    for (const auto& child : fChildren) {
        const IntPoint total = child->GetTotalSize();
        size.x = std::max(size.x, total.x);
        size.y += total.y;
    }
    return size;
}

void CListSheetNode::InvalidateTree(Repaint when) {
    if (!IsShown()) return;
    if (CListSheet* sheet = GetSheet()) sheet->InvalidateSlotTree(*this, when);
}

void CListSheetNode::DrawTree(CListSheet& sheet, CDrawArea& area, std::int32_t areaTop, std::int32_t areaBottom,
                              std::int32_t y, std::int32_t depth) {
    const std::int32_t height = GetSize().y;
    if (height >= 1 && y < areaBottom && y + height > areaTop) {
        CListSheetSlot::DrawTree(sheet, area, areaTop, areaBottom, y, depth);
    }
    // Not tied to the row being drawn: a row above the area can have children inside it.
    if (IsExpanded()) DrawChildren(sheet, area, areaTop, areaBottom, y + height, depth + 1);
}

void CListSheetNode::DrawChildren(CListSheet& sheet, CDrawArea& area, std::int32_t areaTop, std::int32_t areaBottom,
                                  std::int32_t y, std::int32_t depth) {
    const std::int32_t contentHeight = GetContentSize().y;
    if (contentHeight < 1 || y >= areaBottom || y + contentHeight <= areaTop) return;
    LoadChildren();
    for (const auto& child : fChildren) {
        // Children run downwards, so none after this one can reach the area. For an area from 100
        // to 200 and children 60 high from 0, the first is passed over, the next three are drawn,
        // and the fifth, at 240, ends the loop.
        if (y >= areaBottom) break;
        const std::int32_t height = child->GetTotalSize().y;
        if (height <= 0) continue;
        if (y + height > areaTop) child->DrawTree(sheet, area, areaTop, areaBottom, y, depth);
        y += height;
    }
}

CListSheetSlot* CListSheetNode::HitTest(IntPoint point, std::int32_t& y) {
    if (CListSheetSlot* row = CListSheetSlot::HitTest(point, y)) return row;
    if (!IsExpanded()) return nullptr;
    // A copy, so that the caller's `y` stays as it was when nothing is hit.
    std::int32_t childrenTop = y + GetSize().y;
    CListSheetSlot* hit = HitTestChildren(point, childrenTop);
    if (hit) y = childrenTop;
    return hit;
}

CListSheetSlot* CListSheetNode::HitTestChildren(IntPoint point, std::int32_t& y) {
    const std::int32_t contentHeight = GetContentSize().y;
    if (contentHeight < 1 || point.y < y || point.y >= y + contentHeight) return nullptr;
    LoadChildren();
    std::int32_t top = y;
    for (const auto& child : fChildren) {
        const std::int32_t height = child->GetTotalSize().y;
        if (height <= 0) continue;
        // No lower bound is needed, as the children above have been ruled out. With the top at 100
        // and heights of 20, 0 and 30, a point at 125 passes the first two and falls in the third,
        // whose top is 120.
        if (point.y < top + height) {
            std::int32_t childTop = top;
            CListSheetSlot* hit = child->HitTest(point, childTop);
            if (hit) y = childTop;
            return hit;
        }
        top += height;
    }
    return nullptr;
}

// ---- The root ----

CListSheetRoot::~CListSheetRoot() {
    // While this is still the root, so that the sheet hears of every row.
    DeleteChildren();
}

std::optional<std::int32_t> CListSheetRoot::GetChildrenTop() const {
    if (!fSheet) return std::nullopt;
    // Must not go through GetTop as the base class does: the root's GetTop calls this method, and
    // the two would call each other without end.
    return fSheet->GetContentFrame().top;
}

void CListSheetRoot::InvalidateParentLayout() {
    // The end of the climb that InvalidateContentSize makes from node to node; it gets here only
    // while the root is expanded.
    if (fSheet) fSheet->InvalidateLayout();
}

void CListSheetRoot::FillChildren(Children& children) {
    if (fSheet) fSheet->FillRoot(children);
}

}  // namespace Orvix
