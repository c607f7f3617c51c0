#pragma once

#include "panes/lists/list_sheet_slot.h"
#include "panes/sheets/sheet.h"

#include <cstdint>
#include <memory>

namespace Orvix {

/// A sheet that shows a tree of rows, hanging from a root node that it owns. It sizes its content to the tree, keeps
/// one current row, a hot row under the pointer, the row whose menu is open and the row last pressed, expands and
/// collapses nodes on a double click and with Ctrl+Right and Ctrl+Left, and moves the current row with Up and Down.
/// Menu, command, value and key messages go to the row whose menu is open, then to the current row, then to the
/// sheet's fall-backs. A subclass makes the top-level rows in FillRoot; the rows draw themselves.
class CListSheet : public CSheet {
public:
    /// The sheet's properties; the tree is made once the window is complete.
    CListSheet(CView& parent, const CViewBuildContext& context);
    /// Deletes the tree before the sheet closes.
    ~CListSheet() override;

    // ---- The tree and its layout ----

    /// Made on first use.
    virtual CListSheetRoot& GetRoot();
    /// Makes the top-level rows, each with the root as its parent. None here.
    virtual void FillRoot(CListSheetNode::Children& /*children*/) {}
    /// The slot stops being the current, hot, pressed or context row.
    virtual void OnSlotRemoved(CListSheetSlot& slot);
    virtual void InvalidateLayout() { fLayoutValid = false; }
    /// Fits the content frame to the tree and redraws, unless the layout is valid.
    virtual void UpdateLayout(Repaint when);
    virtual void Relayout(Repaint when) { UpdateLayout(when); }
    virtual void LoadNode(CListSheetNode& node, Repaint when);
    /// Clears the current row when it lies below the node.
    virtual void ReloadNode(CListSheetNode& node, Repaint when);
    /// Expands or collapses, lays out and brings the node with its children into sight.
    virtual void SetNodeExpanded(CListSheetNode& node, bool expanded, Repaint when);
    virtual void SetChildrenExpanded(CListSheetNode& node, bool expanded, Repaint when);
    bool IsLayoutValid() const { return fLayoutValid; }

    // ---- The current row ----

    /// False when the slot is current already.
    virtual bool SetCurrent(CListSheetSlot* slot, Repaint when);
    virtual void ClearCurrent(Repaint when) { SetCurrent(nullptr, when); }
    /// After the current row changed. Nothing here.
    virtual void OnCurrentChanged(Repaint /*when*/) {}
    CListSheetSlot* GetCurrent() const { return fCurrent; }
    CListSheetSlot* GetHotSlot() const { return fHotSlot; }
    std::uint32_t GetHotPart() const { return fHotPart; }
    CListSheetSlot* GetContextSlot() const { return fContextSlot; }
    CListSheetSlot* GetPressedSlot() const { return fPressedSlot; }

    // Scroll a shown row into sight: centred, or with `nearest` by the shortest way.
    virtual void RevealSlot(CListSheetSlot& slot, bool nearest);
    /// With the children.
    virtual void RevealSlotTree(CListSheetSlot& slot, bool nearest);
    /// Makes the slot current, expands it and its ancestors and brings it into sight, as asked.
    virtual void ShowSlot(CListSheetSlot& slot, bool reveal, bool makeCurrent, bool expand, Repaint when);

    // ---- Painting ----

    virtual void InvalidateSlot(CListSheetSlot& slot, Repaint when);
    virtual void InvalidateSlotTree(CListSheetSlot& slot, Repaint when);
    /// The back fill; the rows draw their own look.
    virtual void DrawSlot(CListSheetSlot& slot, CDrawArea& area, const IntRect& row, std::int32_t depth);
    /// Where no row lies: the back fill.
    virtual void DrawEmpty(CSystemPort& port, const CRegion& region);
    void OnDraw(const CDrawArea& area) override;

    // ---- The mouse ----

    using CSheet::HitTest;
    /// The shown row at a local point, and its top.
    virtual CListSheetSlot* HitTest(IntPoint point, std::int32_t& top);
    virtual void SetHotSlot(CListSheetSlot* slot, std::uint32_t part, Repaint when);
    virtual void TrackHotSlot(const CEventInfo& event);
    // The sheet's context menu, and no wish to have the row current first.
    virtual CMenu* GetContextMenuOutside(const CMouseEventInfo& event);
    virtual CMenu* GetSlotContextMenu(CListSheetSlot& slot, bool& selectFirst, const CMouseEventInfo& event);
    /// A little to the right of the press, with the menu's top-left there.
    virtual void GetContextMenuPosition(CListSheetSlot& slot, RealPoint& point, double& fractionX, double& fractionY);
    /// Opens the menu at the press, with the slot, if any, as the context row while it is open.
    virtual void PopUpContextMenu(const CMouseEventInfo& event, CMenu& menu, CListSheetSlot* slot);
    virtual void AdjustCursorOutside(const CEventInfo& event);
    virtual void AdjustContextCursorOutside(const CEventInfo& event);
    virtual void AdjustSlotCursor(CListSheetSlot& slot, const CEventInfo& event, IntPoint point);
    virtual void AdjustSlotContextCursor(CListSheetSlot& slot, const CEventInfo& event, IntPoint point);
    /// Clears the current row.
    virtual void ClickOutside(const CMouseEventInfo& event);
    virtual void RightClickOutside(const CMouseEventInfo& event);
    /// Makes the row current.
    virtual void SlotMouseDown(CListSheetSlot& slot, const CMouseEventInfo& event, IntPoint point);
    /// Opens the row's menu, or else acts as a press.
    virtual void SlotRightMouseDown(CListSheetSlot& slot, const CMouseEventInfo& event, IntPoint point);
    /// A double click on a node expands or collapses it.
    virtual bool SlotClickCount(CListSheetSlot& slot, const CMouseEventInfo& event, std::uint32_t count,
                                IntPoint point);

    void AdjustCursor(const CEventInfo& event) override;
    void AdjustMenuCursor(const CEventInfo& event) override;

    // ---- Keys ----

    /// Up and Down move the current row; Ctrl+Right and Ctrl+Left expand and collapse it.
    virtual bool HandleArrowKeys(const CKeyboardMessage& message);
    bool DoKeyFallback(const CKeyboardMessage& message) override;

    /// Keeps the horizontal place, and goes to the bottom.
    IntPoint GetEndPosition() const override;

protected:
    virtual std::unique_ptr<CListSheetRoot> CreateRoot();

    void OnReady() override;

    void OnPrimaryDown(const CMouseEventInfo& event) override;
    bool OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) override;
    void OnContextDown(const CMouseEventInfo& event) override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;

    bool DoCommand(const CCommandMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;
    bool DoKeyboard(const CKeyboardMessage& message) override;

private:
    struct RowHit {
        CListSheetSlot* slot;
        /// From the left of the content frame and the top of the row.
        IntPoint point;
    };

    std::optional<RowHit> HitAt(RealPoint localPoint);
    bool IsRootExpanded() const { return fRoot && fRoot->IsExpanded(); }
    /// The row, or with a node that selects its children the whole subtree.
    void InvalidateSelection(CListSheetSlot& slot, Repaint when);
    void RedrawRows(const std::optional<IntRect>& rows, Repaint when);
    void MoveToNext();
    void MoveToPrevious();
    /// Offers the message to the context row and then to the current row.
    template <class Message>
    bool OfferToRows(const Message& message, bool (CListSheetSlot::*handler)(const Message&));

    std::unique_ptr<CListSheetRoot> fRoot;
    bool fLayoutValid = false;
    CListSheetSlot* fCurrent = nullptr;
    CListSheetSlot* fHotSlot = nullptr;
    std::uint32_t fHotPart = 0;
    CListSheetSlot* fContextSlot = nullptr;
    CListSheetSlot* fPressedSlot = nullptr;
};

}  // namespace Orvix
