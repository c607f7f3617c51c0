#pragma once

#include "core/geometry/insets.h"
#include "windows/views/pane.h"

namespace Orvix {

/// The cells of a grid: how many, how large, how far apart, and how far in from the pane's content frame.
struct GridCells {
    IntPoint count{1, 1};
    IntPoint size{1, 1};
    IntPoint spacing;
    /// Between the content frame and the cells.
    Insets frameSize;

    /// The natural size of a pane that holds them.
    IntPoint GetExtent() const;
};

/// A container that offers its children a regular grid of equal cells: a child laid out with a "frame_interior" that
/// is a cell number, counted row by row, gets that cell. Rows go on below the grid beyond the cell count.
class CGridPane : public CPane {
public:
    /// Fills a width or height that the layout leaves out with the grid's extent.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    /// The grid as the layout gives it.
    static GridCells ReadCells(const CViewBuildContext& context);

    /// Reads everything from the layout.
    CGridPane(CView& parent, const CViewBuildContext& context);
    /// The pane's own properties from the layout, the grid as given.
    CGridPane(CView& parent, const CViewBuildContext& context, const GridCells& cells);

    const GridCells& GetCells() const { return fCells; }
    /// The cell in that column and row, wherever it lies.
    virtual IntRect GetCellRect(IntPoint cell) const;
    /// Every kind is taken as a cell number. Without cells, an empty rectangle at the first cell's corner.
    IntRect GetConvertedContentFrame(InteriorKind kind) const override;

private:
    IntPoint GetOrigin() const;

    GridCells fCells;
};

}  // namespace Orvix
