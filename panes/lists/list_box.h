#pragma once

#include "drawing/fonts/font.h"
#include "panes/sheets/cell_sheet.h"
#include "panes/sheets/cell_sheet_item.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvix {

class CListBox;

/// A row of a list box. It draws and measures itself, as every cell item does; a list box holds other cell items too,
/// but GetItem answers only these.
class CListBoxItem : public CCellSheetItem {
public:
    explicit CListBoxItem(CListBox& list);
};

/// A cell sheet of one column, a row for each item. Items are counted from 1 by their position (0 is no position);
/// the list owns them, and deletes them when they are removed, cleared, reloaded or when it closes. The rows are as
/// high as the control font's line, and as wide as the widest item or the list, whichever is more.
class CListBox : public CCellSheet {
public:
    using ItemArray = std::vector<std::unique_ptr<CCellSheetItem>>;

    static constexpr ViewBinding kDefaultBinding = kBind_YSizeable | kBind_YScrollable | kBind_LimitTopLeft;

    /// Reads "list_options", the view's id, binding, options and frame, and "control_font".
    CListBox(CView& parent, const CViewBuildContext& context);
    /// Deletes the items before the control font goes.
    ~CListBox() override;

    /// The cell options of a list box: one column, and the list options five bits up.
    static CellOptions ToCellOptions(ListOptions options);

    const CFont& GetControlFont() const { return fControlFont; }

    // ---- The items ----

    virtual std::uint32_t GetItemCount() const;
    /// Null beyond the items, and for an item that is no CListBoxItem.
    virtual CListBoxItem* GetItem(std::uint32_t index) const;
    /// Null for position 0.
    virtual CListBoxItem* GetItemByPosition(std::uint32_t position) const;
    /// 0 for the first item, and for one that the list does not hold.
    virtual std::uint32_t IndexOfItem(const CCellSheetItem* item) const;
    /// 0 for an item that the list does not hold.
    virtual std::uint32_t PositionOfItem(const CCellSheetItem* item) const;

    /// The first selected position; 0 without a selection.
    virtual std::uint32_t GetSelectedPosition() const;
    /// Selects that one item, or nothing for a position that holds none. Sends no value message.
    virtual void SelectPosition(std::uint32_t position, Repaint when);

    // The list takes the item, even when it cannot put it in (then it deletes it and passes the failure on). A
    // position beyond the items appends, and position 0 counts as 1. With `relayout`, RelayoutItems follows.
    virtual void AppendItem(std::unique_ptr<CCellSheetItem> item, bool relayout, Repaint when);
    virtual void PrependItem(std::unique_ptr<CCellSheetItem> item, bool relayout, Repaint when);
    virtual void InsertItem(std::unique_ptr<CCellSheetItem> item, std::uint32_t position, bool relayout, Repaint when);
    /// Deletes the item; a position beyond the items removes the last, and 0 the first.
    virtual void RemoveItem(std::uint32_t position, bool relayout, Repaint when);
    virtual void RemoveAllItems(bool relayout, Repaint when);
    /// Gives the sheet a row for each item, measures the items' width anew and redraws.
    virtual void RelayoutItems(Repaint when);
    /// Deletes the items and has FillItems make them again.
    virtual void ReloadItems(Repaint when);

    // ---- Sizes ----

    /// Makes the rows as wide as the items, keeping their height.
    virtual void UpdateCellWidth();
    virtual void ForgetItemWidth() { fItemWidth = -1; }
    /// The widest item's width; 0 without items.
    virtual std::int32_t MeasureItemWidth() const;
    /// Measured once, until ForgetItemWidth.
    virtual std::int32_t GetItemWidth();
    /// The control font's line, and a pixel above and below.
    virtual std::int32_t GetLineHeight() const;

    /// No row of a list box is ever hot.
    bool GetCellPart(std::int32_t index, IntPoint point, std::uint32_t& part) override;

protected:
    /// Makes the items when the list is reloaded, into an empty array. None here.
    virtual void FillItems(ItemArray& /*items*/) {}
    std::int32_t BuildCells() override;

private:
    void SettleInitialCellSize();

    CFont fControlFont;
    std::int32_t fItemWidth = -1;
};

}  // namespace Orvix
