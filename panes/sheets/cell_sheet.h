#pragma once

#include "panes/sheets/cell_grid.h"
#include "panes/sheets/cell_selection.h"
#include "panes/sheets/sheet.h"

#include <memory>
#include <optional>
#include <vector>

namespace Orvix {

class CCellSheetItem;
class CEventInfo;
class CMouseEventInfo;

/// How a selection change is reported: not at all for the program's own, as a value message of ChangeKind::Changed
/// for the user's. Any other value is reported as the user's.
using SelectionKind = std::uint32_t;
inline constexpr SelectionKind kSelection_Unreported = 0;
inline constexpr SelectionKind kSelection_ByUser = 2;

/// A sheet of equal cells in a grid, or of cells of their own sizes in a strip. It draws them, finds the cell under a
/// point, keeps a selection that the mouse and the arrow keys change, reports a change that the user made by a value
/// message with its view id, and offers messages to the cell whose context menu is open before it takes them itself.
/// Cells may be objects of their own (CCellSheetItem), which a subclass makes in BuildCells; a cell without one can
/// be drawn but not selected.
///
/// Local rectangles are those of the content; the content frame is the rectangle that the cells need.
class CCellSheet : public CSheet {
public:
    using CellRange = CCellGrid::CellRange;

    /// Reads "cell_options", the frame sizes, "cell_size", "cell_spacing" and "cell_count".
    CCellSheet(CView& parent, const CViewBuildContext& context);
    /// Negative sizes and counts count as 0.
    CCellSheet(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
               ViewBinding binding, CObjID id, CellOptions cellOptions, const Insets& frameSizes, IntPoint cellSize,
               IntPoint spacing, std::int32_t count);
    ~CCellSheet() override;

    CellOptions GetCellOptions() const { return fSpec.options; }
    bool IsGridValid() const { return fGrid.IsValid(); }
    std::int32_t GetCellCount() const { return fSpec.count; }
    std::int32_t GetColumns() const { return fGrid.GetColumns(); }
    std::int32_t GetRows() const { return fGrid.GetRows(); }
    Insets GetFrameSizes() const { return fSpec.frameSizes; }
    IntPoint GetSpacing() const { return fSpec.spacing; }
    std::int32_t GetAnchor() const { return fAnchor; }
    std::int32_t GetHotCell() const { return fHotCell; }
    std::uint32_t GetHotPart() const { return fHotPart; }
    std::int32_t GetContextCell() const { return fContextCell; }
    std::int32_t GetPressedCell() const { return fPressedCell; }

    // ---- The cells ----

    /// A hook for a cell that is going away. Does nothing here.
    virtual void OnCellDeleted(CCellSheetItem& /*item*/) {}
    /// Null beyond the cells, or for a cell without an item.
    virtual CCellSheetItem* GetCell(std::int32_t index) const;
    /// -1 for an item that the sheet does not hold.
    virtual std::int32_t IndexOfCell(const CCellSheetItem* item) const;

    // ---- Geometry ----

    /// The size of every cell, as the last layout found it.
    virtual IntPoint GetCellSize() const { return fGrid.GetCellSize(); }
    /// The content frame less the frame sizes.
    virtual IntRect GetCellArea() const;
    virtual IntRect GetSheetFrame() const { return GetContentFrame(); }
    virtual IntRect GetCellRect(std::int32_t column, std::int32_t row) const;
    IntRect GetCellRect(std::int32_t index) const { return GetCellRect(IndexToColRow(index)); }
    IntRect GetCellRect(IntPoint columnRow) const { return GetCellRect(columnRow.x, columnRow.y); }
    virtual IntRect GetCellRectWithSpacing(std::int32_t column, std::int32_t row) const;
    IntRect GetCellRectWithSpacing(std::int32_t index) const {
        const IntPoint at = IndexToColRow(index);
        return GetCellRectWithSpacing(at.x, at.y);
    }
    virtual IntPoint IndexToColRow(std::int32_t index) const { return fGrid.IndexToColRow(index); }
    virtual std::int32_t ColRowToIndex(IntPoint columnRow) const { return fGrid.ColRowToIndex(columnRow); }

    // ---- Layout ----

    struct Layout {
        std::int32_t count = 0;
        IntPoint cellSize;
        IntPoint spacing;
        Insets frameSizes;
        bool flowRight = false;
        bool oneDimension = false;
        bool sizeVariable = false;
        bool variableResizes = false;
    };
    Layout GetLayout() const;
    /// Lays the cells out again, unless nothing changes and `force` is off.
    virtual void SetLayout(const Layout& layout, bool redraw, Repaint when, bool force);
    void SetCellSize(IntPoint cellSize, Repaint when, bool force);
    /// Redraws only when a cell from `firstChanged` on is in sight.
    virtual void SetCellCount(std::int32_t count, std::int32_t firstChanged, Repaint when);
    /// Forgets the hot and pressed cells, selects nothing without a report and deletes the items.
    virtual void ClearCells(Repaint when);
    /// The same, and then builds the cells anew.
    virtual void ReloadCells(Repaint when);
    virtual void InvalidateCellSizes();

    // ---- Selection ----

    virtual bool HasSelection() const;
    virtual SelectionRange GetSelectionRange() const;
    /// One byte per cell. False when none is selected.
    virtual bool GetSelection(CellSelection& selection) const;
    /// Gives the cells that have items the states of the array, redraws those that changed and reports the change.
    /// True when a cell changed.
    virtual bool SetSelection(const CellSelection& selection, SelectionKind kind, Repaint when);
    /// Passes up a value message with the sheet's id, unless the kind is unreported or the sheet has no id.
    virtual void SendSelectionValue(SelectionKind kind);
    virtual void SelectNone(SelectionKind kind, Repaint when);
    virtual void SelectAll(SelectionKind kind, Repaint when);
    /// As the user's change.
    virtual void SelectRange(std::int32_t first, std::int32_t last, Repaint when);
    /// The rule of a click: see ChooseCell.
    virtual void SelectCell(std::int32_t index, bool extend, bool toggle, SelectionKind kind, Repaint when);
    virtual void SelectFirst();
    virtual void SelectLast();
    /// Scrolls the cell into sight: centred, or with `nearest` by the shortest way.
    virtual void RevealCell(std::int32_t index, bool nearest);
    virtual void InvalidateCell(std::int32_t index, Repaint when);
    /// The columns and rows that meet a local rectangle.
    virtual std::optional<CellRange> GetCellRange(const IntRect& rect) const;

    // ---- Drawing ----

    virtual void FrameRect(CSystemPort& port, const IntRect& rect);
    virtual void EraseRect(CSystemPort& port, const IntRect& rect);
    /// Erases the cell, takes it from the area and adds its spacing to `spacing`.
    virtual void DrawCell(std::int32_t index, const IntRect& cell, const IntRect& withSpacing, CDrawArea& area,
                          CRegion& spacing, CRegion& marked);
    virtual void DrawSpacing(CSystemPort& port, const CRegion& region);
    virtual void DrawMarked(CSystemPort& port, const CRegion& region);
    virtual void DrawEmpty(CSystemPort& port, const CRegion& region);
    void OnDraw(const CDrawArea& area) override;

    // ---- The mouse ----

    /// The cell at a local point.
    virtual std::optional<std::int32_t> HitCell(IntPoint point) const;
    virtual void SetHotCell(std::int32_t index, std::uint32_t part, Repaint when);
    /// Answers part 0 of every cell, and true.
    virtual bool GetCellPart(std::int32_t index, IntPoint point, std::uint32_t& part);
    virtual void TrackHotCell(const CEventInfo& event);
    virtual CMenu* GetContextMenuOutside(const CMouseEventInfo& event);
    virtual CMenu* GetCellContextMenu(std::int32_t index, IntPoint point, const CMouseEventInfo& event,
                                      bool& selectFirst);
    /// Opens the menu at the press, with the cell as the context cell while it is open.
    virtual void PopUpContextMenu(const CMouseEventInfo& event, CMenu& menu, std::int32_t index);
    virtual void AdjustCursorOutside(const CEventInfo& event);
    virtual void AdjustContextCursorOutside(const CEventInfo& event);
    virtual void AdjustCellCursor(std::int32_t index, IntPoint point, const CEventInfo& event);
    virtual void AdjustCellContextCursor(std::int32_t index, IntPoint point, const CEventInfo& event);
    virtual void ClickOutside(const CMouseEventInfo& event);
    virtual void RightClickOutside(const CMouseEventInfo& event);
    virtual void CellMouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point);
    virtual void CellRightMouseDown(const CMouseEventInfo& event, std::int32_t index, IntPoint point);
    /// False: a cell without an item takes no repeated click.
    virtual bool CellClickCount(const CMouseEventInfo& event, std::uint32_t count, std::int32_t index, IntPoint point);

    void AdjustCursor(const CEventInfo& event) override;
    void AdjustMenuCursor(const CEventInfo& event) override;

    // ---- Keys ----

    /// The arrows, Home and End with plain modifiers; else the sheet's own fall-back.
    bool DoKeyFallback(const CKeyboardMessage& message) override;

    // ---- Scrolling ----

    /// A strip goes to its end along its length only.
    IntPoint GetEndPosition() const override;
    /// A line is a cell.
    ScrollSteps GetScrollSteps() const override;

protected:
    /// Makes the items; answers the cell count. None here.
    virtual std::int32_t BuildCells() { return 0; }
    virtual void DeleteCells();
    /// Sets the cells' items, which the sheet then owns. For BuildCells.
    void SetCells(std::vector<std::unique_ptr<CCellSheetItem>> cells);
    /// Puts an item among the cells' items, which then number one more than the cells until the layout follows. An
    /// index beyond the items appends. The item is deleted when it cannot be put in.
    void InsertCell(std::int32_t index, std::unique_ptr<CCellSheetItem> item);
    /// Takes the item out of the items and deletes it. Nothing for an index beyond them.
    void DeleteCell(std::int32_t index);
    /// How many items the sheet holds, null ones among them.
    std::int32_t CountCellItems() const { return static_cast<std::int32_t>(fCells.size()); }
    /// Forgets the hot and the pressed cells, without repainting.
    void ForgetPointedCells();

    virtual void ComputeGrid();
    virtual IntRect ComputeContentRect() const { return fGrid.GetContentRect(); }
    virtual void Relayout(bool toOrigin, bool redraw, Repaint when);

    virtual void MoveRight(bool shift) { MoveByArrowKey(ArrowKey::Right, shift); }
    virtual void MoveLeft(bool shift) { MoveByArrowKey(ArrowKey::Left, shift); }
    virtual void MoveUp(bool shift) { MoveByArrowKey(ArrowKey::Up, shift); }
    virtual void MoveDown(bool shift) { MoveByArrowKey(ArrowKey::Down, shift); }

    void OnReady() override;
    void AdjustBounds(const EdgeDeltas& change) override;

    void OnPrimaryDown(const CMouseEventInfo& event) override;
    bool OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) override;
    void OnContextDown(const CMouseEventInfo& event) override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;

    // The cell whose context menu is open gets each message first.
    bool DoCommand(const CCommandMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;
    bool DoKeyboard(const CKeyboardMessage& message) override;

private:
    struct CellHit {
        std::int32_t index;
        /// Relative to the cell's rectangle.
        IntPoint point;
    };

    std::optional<CellHit> HitAt(RealPoint localPoint) const;
    CCellSheetItem* GetContextItem() const { return GetCell(fContextCell); }
    void MoveByArrowKey(ArrowKey key, bool shift);
    void SelectOnly(std::int32_t index, Repaint when);
    IntRect VisibleCellRect(std::int32_t index) const;
    bool IsCellIndex(std::int32_t index) const { return index >= 0 && index < fSpec.count; }

    CellGridSpec fSpec;
    CCellGrid fGrid;
    std::vector<std::unique_ptr<CCellSheetItem>> fCells;
    std::int32_t fAnchor = -1;
    std::int32_t fHotCell = -1;
    std::uint32_t fHotPart = 0;
    std::int32_t fContextCell = -1;
    std::int32_t fPressedCell = -1;
};

}  // namespace Orvix
