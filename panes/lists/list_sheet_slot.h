#pragma once

#include "core/base/flags.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "windows/views/view_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Orvix {

class CCommandMessage;
class CDrawArea;
class CEventInfo;
class CKeyboardMessage;
class CListSheet;
class CListSheetNode;
class CListSheetRoot;
class CMenu;
class CMenuMessage;
class CMouseEventInfo;
class CValueMessage;

/// One row of a list sheet. It knows its parent node, measures its own row (a subclass says how) and keeps the size
/// it measured; every question of drawing, the mouse and the menus goes to the sheet unless a subclass answers it.
/// A slot belongs to the node whose children hold it; it is made with that node as its parent before it is put there.
///
/// Tops and rectangles are the sheet's local coordinates; the points given to the mouse operations are relative to
/// the left of the content frame and the top of the row.
class CListSheetSlot {
public:
    explicit CListSheetSlot(CListSheetNode* parent) : fParent(parent) {}
    CListSheetSlot(const CListSheetSlot&) = delete;
    CListSheetSlot& operator=(const CListSheetSlot&) = delete;
    virtual ~CListSheetSlot() = default;

    virtual CListSheetNode* AsNode() { return nullptr; }
    virtual const CListSheetNode* AsNode() const { return nullptr; }
    virtual CListSheetRoot* AsRoot() { return nullptr; }
    virtual const CListSheetRoot* AsRoot() const { return nullptr; }

    CListSheetNode* GetParent() const { return fParent; }
    /// The sheet of the root above; null for a slot that hangs from no root.
    virtual CListSheet* GetSheet() const;
    virtual CListSheetRoot* GetRoot() const;

    /// The row before in display order: with `deep`, the last shown row of the sibling before; a first child answers
    /// its parent with `toParent`, else null.
    virtual CListSheetSlot* GetPrevious(bool deep, bool toParent) const;
    /// The row after in display order: with `deep`, an expanded node's first child; then the next sibling; then, with
    /// `wrap`, the next sibling of the nearest ancestor that has one.
    virtual CListSheetSlot* GetNext(bool deep, bool wrap) const;

    virtual bool IsSelected() const { return fFlags.Has(kSelected); }
    virtual void SetSelected(bool selected) { fFlags.Set(kSelected, selected); }

    // ---- Sizes. The row's own size is kept in 16 bits a side ----

    /// The row is measured again when next asked, and the parent's children with it.
    virtual void InvalidateSize();
    /// Measures the row unless its size is known. True when the size changed.
    virtual bool UpdateSize();
    /// The row's own size.
    virtual IntPoint GetSize();
    /// The children's area; none here.
    virtual IntPoint GetContentSize() { return {}; }
    /// The row and, when it is an expanded node, its children.
    virtual IntPoint GetTotalSize() { return GetSize(); }

    // ---- Where the row lies; nothing when it is not shown ----

    virtual std::optional<std::int32_t> GetTop() const;
    /// From the left of the sheet's content frame to the right of its extent.
    virtual std::optional<IntRect> GetRowRect(const CListSheet& sheet) const;
    /// The same with the children.
    virtual std::optional<IntRect> GetTotalRect(const CListSheet& sheet) const;
    /// Every ancestor is expanded.
    virtual bool IsShown() const;
    virtual void ExpandAncestors();
    /// Repaints the row while it is shown.
    virtual void InvalidateRow(Repaint when);

    // ---- Drawing and the mouse ----

    /// Draws the row into the rectangle; the area's region is what is still to be drawn.
    virtual void Draw(CListSheet& sheet, CDrawArea& area, const IntRect& row, std::int32_t depth);
    /// Draws the row at `y`, and takes it from the area's region. Only rows between the two tops are due.
    virtual void DrawTree(CListSheet& sheet, CDrawArea& area, std::int32_t areaTop, std::int32_t areaBottom,
                          std::int32_t y, std::int32_t depth);
    /// The row at the point, for the row's top at `y`; `y` becomes the top of the row that is found.
    virtual CListSheetSlot* HitTest(IntPoint point, std::int32_t& y);
    /// The part of the row under the point; false makes no row hot. Here it is part 0.
    virtual bool GetPart(IntPoint point, std::uint32_t& part);
    /// The menu of the row; `selectFirst` makes the row current before it opens.
    virtual CMenu* GetContextMenu(CListSheet& sheet, bool& selectFirst, const CMouseEventInfo& event);
    /// Where the menu opens from a press at `point` (local), and at what fractions of its size it is placed there.
    virtual void GetContextMenuPosition(CListSheet& sheet, RealPoint& point, double& fractionX, double& fractionY);
    virtual void AdjustCursor(CListSheet& sheet, const CEventInfo& event, IntPoint point);
    virtual void AdjustContextCursor(CListSheet& sheet, const CEventInfo& event, IntPoint point);
    virtual void MouseDown(CListSheet& sheet, const CMouseEventInfo& event, IntPoint point);
    virtual void RightMouseDown(CListSheet& sheet, const CMouseEventInfo& event, IntPoint point);
    /// True when the row took the repeated click.
    virtual bool ClickCount(CListSheet& sheet, const CMouseEventInfo& event, std::uint32_t count, IntPoint point);

    // Offered while the row's menu is open, or while it is current. True takes the message.
    virtual bool DoMenu(const CMenuMessage&) { return false; }
    virtual bool DoCommand(const CCommandMessage&) { return false; }
    virtual bool DoValue(const CValueMessage&) { return false; }
    virtual bool DoKeyboard(const CKeyboardMessage&) { return false; }

protected:
    using SlotFlags = Flags<struct ListSheetSlotFlagsTag>;
    static constexpr SlotFlags kRowSizeKnown{0x1};
    static constexpr SlotFlags kContentSizeKnown{0x2};
    static constexpr SlotFlags kChildrenLoaded{0x4};
    static constexpr SlotFlags kExpanded{0x8};
    static constexpr SlotFlags kSelected{0x10};

    /// The row's own size, as the row class draws it.
    virtual IntPoint MeasureSize() = 0;

    bool HasFlag(SlotFlags flag) const { return fFlags.Has(flag); }
    void SetFlag(SlotFlags flag, bool on) { fFlags.Set(flag, on); }

private:
    CListSheetNode* fParent;
    SlotFlags fFlags;
    std::int16_t fRowWidth = 0;
    std::int16_t fRowHeight = 0;
};

/// A row with children, which it loads when they are first needed (FillChildren makes them), shows below itself
/// while expanded and lays out one below the other. It owns its children; deleting it deletes them, each reported to
/// the sheet as removed.
class CListSheetNode : public CListSheetSlot {
public:
    using Children = std::vector<std::unique_ptr<CListSheetSlot>>;

    explicit CListSheetNode(CListSheetNode* parent) : CListSheetSlot(parent) {}
    ~CListSheetNode() override;

    CListSheetNode* AsNode() override { return this; }
    const CListSheetNode* AsNode() const override { return this; }

    /// Selecting the node selects its children alike; the sheet then repaints the whole subtree. False here.
    virtual bool SelectsChildren() const { return false; }
    void SetSelected(bool selected) override;

    virtual bool IsExpanded() const { return HasFlag(kExpanded); }
    /// Expanding loads the children, and does nothing for a node that CanExpand refuses (one without children).
    virtual void SetExpanded(bool expanded);

    // ---- The children ----

    virtual bool AreChildrenLoaded() const { return HasFlag(kChildrenLoaded); }
    /// Has the children made again at the next load.
    virtual void ForgetChildren();
    /// Makes the children unless they are loaded. True when they were made now.
    virtual bool LoadChildren();
    virtual bool ReloadChildren();
    virtual void UnloadChildren();
    /// Loads every node below. True when any was loaded now.
    virtual bool LoadTree();
    /// Loads the children, and those of every expanded node below.
    virtual bool LoadExpanded();

    virtual bool HasChildren() const { return !fChildren.empty(); }
    virtual std::uint32_t GetChildCount() const { return static_cast<std::uint32_t>(fChildren.size()); }
    /// The index must be below the count.
    virtual CListSheetSlot& GetChild(std::uint32_t index) const { return *fChildren[index]; }
    /// 0 for the first child, and for a slot that is no child.
    virtual std::uint32_t IndexOfChild(const CListSheetSlot* slot) const;

    // These load the children first. With `relayout`, the sheet lays the tree out again afterwards.
    /// An index beyond the children appends. The slot is deleted when it cannot be put in.
    virtual void InsertChild(std::unique_ptr<CListSheetSlot> slot, std::uint32_t index, bool relayout, Repaint when);
    virtual void AppendChild(std::unique_ptr<CListSheetSlot> slot, bool relayout, Repaint when);
    virtual void PrependChild(std::unique_ptr<CListSheetSlot> slot, bool relayout, Repaint when);
    /// Nothing for a slot that is no child, or an index that is not below the count.
    virtual void MoveChild(CListSheetSlot& slot, std::uint32_t index, bool relayout, Repaint when);
    /// Deletes the child.
    virtual void RemoveChild(CListSheetSlot& slot, bool relayout, Repaint when);
    virtual void RemoveChildAt(std::uint32_t index, bool relayout, Repaint when);
    /// Leaves the node empty, and loaded.
    virtual void RemoveAllChildren(bool relayout, Repaint when);

    // ---- Layout ----

    /// Below the node's row.
    virtual std::optional<std::int32_t> GetChildrenTop() const;
    /// Null for the children's top. Nothing while the node is collapsed, or for a slot that is no child.
    virtual std::optional<std::int32_t> GetChildTop(const CListSheetSlot* child) const;
    virtual std::optional<IntRect> GetChildrenRect(const CListSheet& sheet) const;
    virtual void InvalidateParentLayout();
    /// The children's area is measured again when next asked; while the node is expanded, the parent's too.
    virtual void InvalidateContentSize();
    /// True when the children's area changed.
    virtual bool UpdateContentSize();
    IntPoint GetContentSize() override;
    IntPoint GetTotalSize() override;
    /// Repaints the row and its children while the node is shown.
    virtual void InvalidateTree(Repaint when);

    // ---- Drawing and the mouse ----

    /// A row of height 0 is not drawn, but its children are.
    void DrawTree(CListSheet& sheet, CDrawArea& area, std::int32_t areaTop, std::int32_t areaBottom, std::int32_t y,
                  std::int32_t depth) override;
    /// The children from `y` down, one deeper.
    virtual void DrawChildren(CListSheet& sheet, CDrawArea& area, std::int32_t areaTop, std::int32_t areaBottom,
                              std::int32_t y, std::int32_t depth);
    CListSheetSlot* HitTest(IntPoint point, std::int32_t& y) override;
    /// The child at the point, for the children's top at `y`; `y` becomes its top.
    virtual CListSheetSlot* HitTestChildren(IntPoint point, std::int32_t& y);

    // ---- What a subclass changes ----

    /// Makes the children into the array, each with this node as its parent. None here.
    virtual void FillChildren(Children& /*children*/) {}
    /// Reports each child to the sheet as removed, then deletes them, the last first.
    virtual void DeleteChildren();
    /// The widest child and the sum of the children's heights.
    virtual IntPoint ComputeContentSize();
    virtual bool CanExpand() { return HasChildren(); }
    virtual void DidExpand() {}
    virtual bool CanCollapse() { return true; }
    virtual void DidCollapse() {}

private:
    std::optional<std::uint32_t> FindChild(const CListSheetSlot* slot) const;
    void RelayoutSheet(bool relayout, Repaint when) const;

    Children fChildren;
    IntPoint fContentSize;
};

/// The node at the top of a list sheet's tree: it has no row and no parent, and its children are the top-level rows,
/// which the sheet makes in CListSheet::FillRoot. The sheet owns it.
class CListSheetRoot final : public CListSheetNode {
public:
    explicit CListSheetRoot(CListSheet& sheet) : CListSheetNode(nullptr), fSheet(&sheet) {}
    /// Reports the rows to the sheet as they go.
    ~CListSheetRoot() override;

    CListSheetRoot* AsRoot() override { return this; }
    const CListSheetRoot* AsRoot() const override { return this; }
    CListSheet* GetSheet() const override { return fSheet; }
    CListSheetRoot* GetRoot() const override { return const_cast<CListSheetRoot*>(this); }

    std::optional<std::int32_t> GetTop() const override { return GetChildrenTop(); }
    bool IsShown() const override { return true; }
    /// The top of the sheet's content frame.
    std::optional<std::int32_t> GetChildrenTop() const override;
    /// Tells the sheet that its layout is out of date.
    void InvalidateParentLayout() override;
    void FillChildren(Children& children) override;

protected:
    IntPoint MeasureSize() override { return {}; }

private:
    CListSheet* fSheet;
};

}  // namespace Orvix
