#pragma once

namespace Orvix {

class CView;
class CViewBuildContext;

/// Measures and creates the views of one class for a layout. A builder keeps no state: all that belongs to a load is
/// in the context. This base alone serves a class that takes part in the layout but is not created.
class CViewBuilderBase {
public:
    virtual ~CViewBuilderBase() = default;

    /// Defines the class's own constants, before each text is read.
    virtual void DeclareConstants(CViewBuildContext&) const {}

    /// Called when the view's header has been read, parents first. A pane's builder fills in the attributes that
    /// the layout left out; a window's builder opens the window that the panes are then measured against.
    virtual void MeasureView(CViewBuildContext&) const {}

    /// Called once the layout is solved, parents first. Gives the view, which its parent owns, or null.
    /// The parent is null for the top view, and for the children of a view that was not created.
    virtual CView* CreateView(CView* /*parent*/, CViewBuildContext&) const { return nullptr; }
};

}  // namespace Orvix
