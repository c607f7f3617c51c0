#include "panes/lists/list_box.h"

#include "core/errors/guard.h"
#include "drawing/ports/system_port.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

/// How far the cell options of the selection lie above the list options of the same meaning.
constexpr int kListToCellOptionShift = 5;
/// Above and below the font's line.
constexpr std::int32_t kLinePadding = 2;

std::uint32_t Clamp(std::uint32_t position, std::uint32_t last) {
    return std::clamp<std::uint32_t>(position, 1, last);
}

}  // namespace

CListBoxItem::CListBoxItem(CListBox& list) : CCellSheetItem(list) {}

CellOptions CListBox::ToCellOptions(ListOptions options) {
    return kCellSheet_OneDimension | CellOptions{options.GetBits() << kListToCellOptionShift};
}

CListBox::CListBox(CView& parent, const CViewBuildContext& context)
    : CCellSheet(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context, kDefaultOptions),
                 ReadViewBinding(context, kDefaultBinding), ReadViewId(context, {}),
                 ToCellOptions(ReadListOptions(context)), {}, {}, {}, 0),
      fControlFont(ReadControlFont(context)) {
    SettleInitialCellSize();
}

CListBox::~CListBox() {
    RunGuarded([this] { DeleteCells(); });
}

void CListBox::SettleInitialCellSize() {
    const IntPoint stored = GetLayout().cellSize;
    IntPoint size = stored;
    if (size.x < 1) size.x = GetItemWidth();
    if (size.y < 1) size.y = GetLineHeight();
    if (size != stored) SetCellSize(size, Repaint::Later, false);
}

// ---- The items ----

std::uint32_t CListBox::GetItemCount() const {
    return static_cast<std::uint32_t>(CountCellItems());
}

CListBoxItem* CListBox::GetItem(std::uint32_t index) const {
    if (index >= GetItemCount()) return nullptr;
    return dynamic_cast<CListBoxItem*>(GetCell(static_cast<std::int32_t>(index)));
}

CListBoxItem* CListBox::GetItemByPosition(std::uint32_t position) const {
    return position == 0 ? nullptr : GetItem(position - 1);
}

std::uint32_t CListBox::IndexOfItem(const CCellSheetItem* item) const {
    const std::int32_t index = IndexOfCell(item);
    return index < 0 ? 0 : static_cast<std::uint32_t>(index);
}

std::uint32_t CListBox::PositionOfItem(const CCellSheetItem* item) const {
    const std::int32_t index = IndexOfCell(item);
    return index < 0 ? 0 : static_cast<std::uint32_t>(index) + 1;
}

std::uint32_t CListBox::GetSelectedPosition() const {
    const SelectionRange range = GetSelectionRange();
    return range.IsEmpty() ? 0 : static_cast<std::uint32_t>(range.first) + 1;
}

void CListBox::SelectPosition(std::uint32_t position, Repaint when) {
    if (position >= 1 && position <= GetItemCount()) {
        return SelectCell(static_cast<std::int32_t>(position - 1), false, false, kSelection_Unreported, when);
    }
    SelectNone(kSelection_Unreported, when);
}

void CListBox::AppendItem(std::unique_ptr<CCellSheetItem> item, bool relayout, Repaint when) {
    InsertItem(std::move(item), GetItemCount() + 1, relayout, when);
}

void CListBox::PrependItem(std::unique_ptr<CCellSheetItem> item, bool relayout, Repaint when) {
    InsertItem(std::move(item), 1, relayout, when);
}

void CListBox::InsertItem(std::unique_ptr<CCellSheetItem> item, std::uint32_t position, bool relayout, Repaint when) {
    if (!item) return;
    InsertCell(static_cast<std::int32_t>(Clamp(position, GetItemCount() + 1) - 1), std::move(item));
    if (relayout) RelayoutItems(when);
}

void CListBox::RemoveItem(std::uint32_t position, bool relayout, Repaint when) {
    const std::uint32_t count = GetItemCount();
    if (count == 0) return;
    DeleteCell(static_cast<std::int32_t>(Clamp(position, count) - 1));
    if (relayout) RelayoutItems(when);
}

void CListBox::RemoveAllItems(bool relayout, Repaint when) {
    ClearCells(Repaint::Later);
    if (relayout) RelayoutItems(when);
}

void CListBox::RelayoutItems(Repaint when) {
    ForgetPointedCells();
    Layout layout = GetLayout();
    layout.count = static_cast<std::int32_t>(GetItemCount());
    SetLayout(layout, true, Repaint::Later, false);
    ForgetItemWidth();
    UpdateCellWidth();
    Redraw(when);
}

void CListBox::ReloadItems(Repaint when) {
    ReloadCells(when);
}

std::int32_t CListBox::BuildCells() {
    ItemArray items;
    FillItems(items);
    const auto count = static_cast<std::int32_t>(items.size());
    SetCells(std::move(items));
    return count;
}

// ---- Sizes ----

void CListBox::UpdateCellWidth() {
    const IntPoint stored = GetLayout().cellSize;
    const IntPoint size{GetItemWidth(), stored.y};
    if (size != stored) SetCellSize(size, Repaint::Later, false);
}

std::int32_t CListBox::MeasureItemWidth() const {
    std::int32_t widest = 0;
    const std::uint32_t count = GetItemCount();
    for (std::uint32_t index = 0; index < count; ++index) {
        if (CCellSheetItem* item = GetCell(static_cast<std::int32_t>(index)))
            widest = std::max(widest, item->GetSize().x);
    }
    return widest;
}

std::int32_t CListBox::GetItemWidth() {
    if (fItemWidth < 0) fItemWidth = MeasureItemWidth();
    return fItemWidth;
}

std::int32_t CListBox::GetLineHeight() const {
    const CFontInfo info = GetPort().GetFontInfo(fControlFont);
    return info.ascent + info.descent + info.leading + kLinePadding;
}

bool CListBox::GetCellPart(std::int32_t /*index*/, IntPoint /*point*/, std::uint32_t& part) {
    part = 0;
    return false;
}

}  // namespace Orvix
