// The cell sheet's construction, cells, layout, geometry, drawing and scrolling.
#include "panes/sheets/cell_sheet.h"

#include "core/errors/guard.h"
#include "drawing/ports/system_port.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/sheets/cell_sheet_item.h"
#include "windows/views/view_readers.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

constexpr CColor kSpacingColor{0x000000};
constexpr CColor kMarkedColor{0xFF0000};
constexpr CColor kFrameColor{0x000000};

// An identity function for ZoomBounds. The constructor and Relayout pass it where a mapping of
// values is asked for.
double KeepAsIs(double value) {
    return value;
}

// Each side is clamped alone, so {-3, 5, 0, -1} becomes {0, 5, 0, 0}. The constructor and
// SetLayout both pass their sizes through here, so fSpec holds no negative size.
Insets NotNegative(const Insets& sizes) {
    return {std::max(sizes.left, 0), std::max(sizes.top, 0), std::max(sizes.right, 0), std::max(sizes.bottom, 0)};
}

IntPoint NotNegative(IntPoint point) {
    return {std::max(point.x, 0), std::max(point.y, 0)};
}

Insets InsetsOf(const IntRect& sides) {
    return {sides.left, sides.top, sides.right, sides.bottom};
}

// Replaces just the four flags that a Layout carries. The other options, such as
// kCellSheet_MultiSelect and kCellSheet_DeselectOutside, pass through as they are, so a change of
// layout does not lose them.
CellOptions WithLayoutFlags(CellOptions options, const CCellSheet::Layout& layout) {
    options.Set(kCellSheet_FlowRight, layout.flowRight);
    options.Set(kCellSheet_OneDimension, layout.oneDimension);
    options.Set(kCellSheet_SizeVariable, layout.sizeVariable);
    options.Set(kCellSheet_VariableResizes, layout.variableResizes);
    return options;
}

}  // namespace

// Each value that the context does not give falls back to the default beside it. The frame size is
// read as a rectangle, but its four numbers are taken as the widths of the four sides.
CCellSheet::CCellSheet(CView& parent, const CViewBuildContext& context)
    : CCellSheet(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context, kDefaultOptions),
                 ReadViewBinding(context, kDefaultBinding), ReadViewId(context, {}), ReadCellOptions(context),
                 InsetsOf(ReadFrameSize(context, {})), ReadCellSize(context, {}), ReadCellSpacing(context, {}),
                 ReadCellCount(context, 0)) {}

CCellSheet::CCellSheet(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
                       ViewBinding binding, CObjID id, CellOptions cellOptions, const Insets& frameSizes,
                       IntPoint cellSize, IntPoint spacing, std::int32_t count)
    : CSheet(parent, context, frame, options, binding, frame.GetSize(), id),
      fSpec{.options = cellOptions,
            .frameSizes = NotNegative(frameSizes),
            .cellSize = NotNegative(cellSize),
            .spacing = NotNegative(spacing),
            .count = std::max(count, 0)} {
    // Virtual calls made in a constructor reach this class's own versions, and fCells is still
    // empty. This first grid therefore uses the uniform cell size throughout; a subclass's items
    // come in with OnReady.
    if (fSpec.options.Has(kCellSheet_SizeVariable | kCellSheet_VariableResizes)) InvalidateCellSizes();
    ComputeGrid();
    // Must follow ComputeGrid, since the content rectangle is read from fGrid.
    ZoomBounds(ComputeContentRect(), {}, {}, KeepAsIs, Invalidate::Yes);
}

// The items go while the sheet's members are still alive, because an item may call back to the
// sheet as it dies. An exception that left a destructor would end the program, hence the guard.
CCellSheet::~CCellSheet() {
    RunGuarded([this] { DeleteCells(); });
}

// The items are built here and not in the constructor, where a subclass's BuildCells could not be
// reached yet.
void CCellSheet::OnReady() {
    CSheet::OnReady();
    ReloadCells(Repaint::Later);
}

// ---- The cells ----

CCellSheetItem* CCellSheet::GetCell(std::int32_t index) const {
    // Checked against the items, not against fSpec.count. A sheet of 10 cells without items
    // answers null for index 3, although 3 is a valid cell, so callers need a path for null.
    if (index < 0 || index >= static_cast<std::int32_t>(fCells.size())) return nullptr;
    return fCells[index].get();
}

std::int32_t CCellSheet::IndexOfCell(const CCellSheetItem* item) const {
    // The list may hold null entries. Without this test a null argument would match the first cell
    // that has no item.
    if (!item) return -1;
    const auto found = std::ranges::find(fCells, item, &std::unique_ptr<CCellSheetItem>::get);
    return found == fCells.end() ? -1 : static_cast<std::int32_t>(found - fCells.begin());
}

// Leaves fSpec.count and the grid alone. ReloadCells brings them into line afterwards with the
// count that BuildCells returns.
void CCellSheet::SetCells(std::vector<std::unique_ptr<CCellSheetItem>> cells) {
    DeleteCells();
    fCells = std::move(cells);
}

void CCellSheet::InsertCell(std::int32_t index, std::unique_ptr<CCellSheetItem> item) {
    // The negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and append. With 3 items, -2 inserts at 0 and 7 inserts at 3.
    const auto at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, fCells.size());
    fCells.insert(fCells.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
}

void CCellSheet::DeleteCell(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(fCells.size())) return;
    // Out of the list first, so that the item's notice finds the sheet without it.
    const std::unique_ptr<CCellSheetItem> item = std::move(fCells[index]);
    // The slot has been null since the move. Erasing it shifts the later items down by one, so
    // after deleting 2, item 3 answers to index 2. The item itself is deleted when the function
    // returns.
    fCells.erase(fCells.begin() + index);
}

// Sets the fields directly instead of calling SetHotCell, which would invalidate cells by their
// old indexes. The selection anchor and the context cell are not touched.
void CCellSheet::ForgetPointedCells() {
    fHotCell = -1;
    fHotPart = 0;
    fPressedCell = -1;
}

void CCellSheet::DeleteCells() {
    // Each item tells the sheet as it goes, the last first, when the sheet no longer lists it.
    std::vector<std::unique_ptr<CCellSheetItem>> cells = std::exchange(fCells, {});
    // Popping one at a time fixes the order; the vector's own destructor does not promise one.
    while (!cells.empty()) {
        cells.pop_back();
    }
}

void CCellSheet::InvalidateCellSizes() {
    for (const auto& cell : fCells) {
        if (cell) cell->InvalidateSize();
    }
}

// The selection is dropped while the items still exist, and the pointed cells before that, so no
// index outlives the cell that it named.
void CCellSheet::ClearCells(Repaint when) {
    fHotCell = -1;
    fHotPart = 0;
    fPressedCell = -1;
    SelectNone(kSelection_Unreported, when);
    DeleteCells();
    Layout layout = GetLayout();
    layout.count = 0;
    // Forced, because a sheet whose count is already 0 would compare equal in SetLayout and skip
    // the redraw.
    SetLayout(layout, true, when, true);
}

void CCellSheet::ReloadCells(Repaint when) {
    fHotCell = -1;
    fHotPart = 0;
    fPressedCell = -1;
    SelectNone(kSelection_Unreported, when);
    DeleteCells();
    // BuildCells may set the cell size, which the new layout keeps.
    const std::int32_t count = BuildCells();
    Layout layout = GetLayout();
    layout.count = count;
    // Forced, because replacing 12 cells by 12 others leaves the spec equal, yet the new items
    // must still be measured and drawn.
    SetLayout(layout, true, when, true);
}

// ---- Layout ----

CCellSheet::Layout CCellSheet::GetLayout() const {
    // The counterpart of SetLayout: callers take this copy, change one field and hand it back,
    // which keeps all the other settings.
    const CellOptions options = fSpec.options;
    return {.count = fSpec.count,
            .cellSize = fSpec.cellSize,
            .spacing = fSpec.spacing,
            .frameSizes = fSpec.frameSizes,
            .flowRight = options.Has(kCellSheet_FlowRight),
            .oneDimension = options.Has(kCellSheet_OneDimension),
            .sizeVariable = options.Has(kCellSheet_SizeVariable),
            .variableResizes = options.Has(kCellSheet_VariableResizes)};
}

void CCellSheet::SetLayout(const Layout& layout, bool redraw, Repaint when, bool force) {
    const CellGridSpec spec{.options = WithLayoutFlags(fSpec.options, layout),
                            .frameSizes = NotNegative(layout.frameSizes),
                            .cellSize = NotNegative(layout.cellSize),
                            .spacing = NotNegative(layout.spacing),
                            .count = std::max(layout.count, 0)};
    // The comparison uses the clamped values, so a count of -5 on an empty sheet is no change and
    // returns here.
    if (!force && spec == fSpec) return;
    fSpec = spec;
    Relayout(false, redraw, when);
}

void CCellSheet::SetCellSize(IntPoint cellSize, Repaint when, bool force) {
    Layout layout = GetLayout();
    layout.cellSize = cellSize;
    SetLayout(layout, true, when, force);
}

void CCellSheet::SetCellCount(std::int32_t count, std::int32_t firstChanged, Repaint when) {
    // Stays true when the bounds meet no cells, so the sheet is then redrawn rather than left as
    // it was.
    bool visible = true;
    if (const std::optional range = GetCellRange(GetBounds())) {
        // The test is against the cell at the bottom right of the visible range. If that is cell
        // 19, a change from 19 on is in sight and one from 20 on is not.
        visible = firstChanged <= ColRowToIndex({range->lastColumn, range->lastRow});
    }
    // Clamped like the stored count, so -1 on an empty sheet does not count as a change. A new
    // count is laid out even when the change is out of sight, because the content rectangle
    // depends on it; only the redraw is left out.
    if (std::max(count, 0) != fSpec.count) {
        Layout layout = GetLayout();
        layout.count = count;
        SetLayout(layout, visible, when, true);
    } else if (visible) {
        Redraw(when);
    }
}

void CCellSheet::ComputeGrid() {
    // The uniform grid first: cells without an item, and the items' own measure, take its cell size.
    fGrid = CCellGrid{fSpec, GetBounds().GetSize()};
    if (!fGrid.IsVariableStrip()) return;

    std::vector<IntPoint> sizes;
    sizes.reserve(fSpec.count);
    // Runs over the cells, not the items, so that the grid gets one size per cell. With 5 cells
    // and 3 items, cells 3 and 4 take the uniform size.
    for (std::int32_t index = 0; index < fSpec.count; ++index) {
        CCellSheetItem* item = GetCell(index);
        sizes.push_back(item ? item->GetSize() : fGrid.GetCellSize());
    }
    fGrid = CCellGrid{fSpec, GetBounds().GetSize(), std::move(sizes)};
}

// The order matters: the items drop their old sizes, the grid measures them anew, and only then is
// the content rectangle read and applied.
void CCellSheet::Relayout(bool toOrigin, bool redraw, Repaint when) {
    if (fSpec.options.Has(kCellSheet_SizeVariable | kCellSheet_VariableResizes)) InvalidateCellSizes();
    ComputeGrid();
    const IntRect content = ComputeContentRect();
    const Invalidate invalidate = redraw ? Invalidate::Yes : Invalidate::No;
    if (toOrigin) {
        ZoomBounds(content, {}, {}, KeepAsIs, invalidate);
    } else {
        SetContentFrame(content, invalidate);
    }
    // The cells may have moved under the pointer, so the old indexes are dropped. The next mouse
    // move finds the hot cell again through TrackHotCell.
    fHotCell = -1;
    fHotPart = 0;
    fPressedCell = -1;
    if (redraw && when == Repaint::Now && IsVisible()) UpdateWholeNow();
}

void CCellSheet::AdjustBounds(const EdgeDeltas& change) {
    // The base class goes first, since ComputeGrid reads the new bounds.
    CSheet::AdjustBounds(change);
    if (change != EdgeDeltas{}) Relayout(false, true, Repaint::Later);
}

// ---- Geometry ----

IntRect CCellSheet::GetCellArea() const {
    const IntRect frame = GetContentFrame();
    // An empty frame is returned as it is, so that the side widths are not taken off a rectangle
    // with no room for them.
    return frame.IsEmpty() ? frame : fSpec.frameSizes.GetInterior(frame);
}

IntRect CCellSheet::GetCellRect(std::int32_t column, std::int32_t row) const {
    // The grid counts from the content's own corner. With the content frame at (0, -40), a cell at
    // y 60 in the grid lies at y 20 here. GetCellRange and HitCell subtract the same corner to go
    // back.
    return fGrid.GetCellRect(column, row).OffsetBy(GetContentFrame().GetTopLeft());
}

IntRect CCellSheet::GetCellRectWithSpacing(std::int32_t column, std::int32_t row) const {
    return fGrid.GetCellRectWithSpacing({column, row}).OffsetBy(GetContentFrame().GetTopLeft());
}

std::optional<CCellSheet::CellRange> CCellSheet::GetCellRange(const IntRect& rect) const {
    return fGrid.GetCellRange(rect.OffsetBy(-GetContentFrame().GetTopLeft()));
}

std::optional<std::int32_t> CCellSheet::HitCell(IntPoint point) const {
    return fGrid.HitTest(point - GetContentFrame().GetTopLeft());
}

IntRect CCellSheet::VisibleCellRect(std::int32_t index) const {
    return GetCellRectWithSpacing(index).Intersection(GetBounds());
}

void CCellSheet::InvalidateCell(std::int32_t index, Repaint when) {
    // An index of -1 is ignored here, which lets SetHotCell and PopUpContextMenu pass "no cell"
    // without a test of their own.
    if (!IsCellIndex(index) || !IsVisible()) return;
    const IntRect rect = VisibleCellRect(index);
    if (!rect.IsEmpty()) RedrawContentRegion(CRegion{rect}, when);
}

void CCellSheet::RevealCell(std::int32_t index, bool nearest) {
    if (!IsCellIndex(index)) return;
    const IntRect rect = GetCellRectWithSpacing(index);
    if (nearest) {
        RevealRectEx(rect, RevealWhen::PartlyHidden, ScrollNotice::Notify);
    } else {
        RevealRectCentered(rect, ScrollNotice::Notify);
    }
}

// ---- Drawing ----

void CCellSheet::FrameRect(CSystemPort& port, const IntRect& rect) {
    port.FrameRectWith(rect, CPen{kFrameColor});
}

void CCellSheet::EraseRect(CSystemPort& port, const IntRect& rect) {
    FillWithBack(port, rect);
}

void CCellSheet::DrawCell(std::int32_t /*index*/, const IntRect& cell, const IntRect& withSpacing, CDrawArea& area,
                          CRegion& spacing, CRegion& /*marked*/) {
    EraseRect(area.GetPort(), cell);
    CRegion::Difference(area.GetRegion(), CRegion{cell}, area.GetRegion());
    // The whole rectangle is added, the cell included. OnDraw later intersects the region with
    // what is still unpainted, and since the cell has been taken from the area, only the spacing
    // around it remains.
    CRegion::Union(spacing, CRegion{withSpacing}, spacing);
}

void CCellSheet::DrawSpacing(CSystemPort& port, const CRegion& region) {
    port.FillRegionWith(region, CFill{kSpacingColor});
}

void CCellSheet::DrawMarked(CSystemPort& port, const CRegion& region) {
    port.FillRegionWith(region, CFill{kMarkedColor});
}

void CCellSheet::DrawEmpty(CSystemPort& port, const CRegion& region) {
    FillWithBack(port, region);
}

void CCellSheet::OnDraw(const CDrawArea& area) {
    // This copy tracks what is still to be painted. Cells, marked parts, spacing and empty ground
    // follow in that order, each leaving the next only what it did not cover.
    CDrawArea rest = area;
    CSystemPort& port = area.GetPort();
    if (const std::optional range = GetCellRange(area.GetBounds())) {
        CRegion spacing;
        CRegion marked;
        for (std::int32_t row = range->firstRow; row <= range->lastRow; ++row) {
            for (std::int32_t column = range->firstColumn; column <= range->lastColumn; ++column) {
                const std::int32_t index = ColRowToIndex({column, row});
                // The last line of the grid may be incomplete. With 10 cells in rows of 4,
                // positions 10 and 11 have no cell; they stay in the remaining area and are
                // painted by DrawEmpty.
                if (!IsCellIndex(index)) continue;
                const IntRect cell = GetCellRect(column, row);
                const IntRect withSpacing = GetCellRectWithSpacing(column, row);
                if (CCellSheetItem* item = GetCell(index)) {
                    item->Draw(index, cell, withSpacing, rest, spacing, marked);
                } else {
                    DrawCell(index, cell, withSpacing, rest, spacing, marked);
                }
            }
        }
        // Handled before the spacing, so where the two regions overlap the marked colour wins.
        const CRegion markedRest = marked & rest.GetRegion();
        if (!markedRest.IsEmpty()) {
            DrawMarked(port, markedRest);
            CRegion::Difference(rest.GetRegion(), markedRest, rest.GetRegion());
        }
        const CRegion spacingRest = spacing & rest.GetRegion();
        if (!spacingRest.IsEmpty()) {
            DrawSpacing(port, spacingRest);
            CRegion::Difference(rest.GetRegion(), spacingRest, rest.GetRegion());
        }
    }
    // Takes the frame sides, the ground beyond the cells and, when no cell meets the area, all of
    // it.
    if (!rest.GetRegion().IsEmpty()) DrawEmpty(port, rest.GetRegion());
}

// ---- Scrolling ----

IntPoint CCellSheet::GetEndPosition() const {
    if (!fGrid.IsOneDimension()) return GetScrollRange();
    if (fGrid.IsRow()) return {GetScrollRangeX(), GetScrollY()};
    return {GetScrollX(), GetScrollRangeY()};
}

CScrollPane::ScrollSteps CCellSheet::GetScrollSteps() const {
    IntPoint line{kLineStep, kLineStep};
    // Without a valid grid both steps keep kLineStep. In a row only x becomes the cell width, and
    // in a column only y the cell height.
    if (fGrid.IsValid()) {
        const IntPoint cell = GetCellSize();
        if (fGrid.IsRow()) {
            line.x = cell.x;
        } else if (fGrid.IsOneDimension()) {
            line.y = cell.y;
        } else {
            line = cell;
        }
    }
    const IntPoint bounds = GetBounds().GetSize();
    // A page is one line less than the bounds, so a line stays in sight, but never less than a
    // line. In bounds 200 wide, cells of 30 give a page of 170, and cells of 150 give 150 rather
    // than 50.
    return {.line = line, .page = {std::max(bounds.x - line.x, line.x), std::max(bounds.y - line.y, line.y)}};
}

}  // namespace Orvix
