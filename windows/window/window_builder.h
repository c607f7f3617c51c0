#pragma once

#include "layout/building/view_builder_base.h"
#include "windows/window/window.h"

#include <memory>

namespace Orvix {

/// Builds the top view of a layout. It fills the load's target window when there is one; otherwise it creates a
/// window, which belongs to whoever started the load.
class CWindowBuilderBase : public CViewBuilderBase {
public:
    /// Opens the window, hidden, so that the panes can be measured against it.
    void MeasureView(CViewBuildContext& context) const final;
    CView* CreateView(CView* parent, CViewBuildContext& context) const final;

protected:
    /// Null for a class that only code constructs.
    virtual std::unique_ptr<CWindow> Create(CMessenger* owner, CViewBuildContext& context) const = 0;
    /// Gives the window its solved size and its title, before its panes are created.
    virtual void Finish(CWindow& window, CViewBuildContext& context) const;
};

/// The builder of one window class, registered under that class's name; the class takes its owner and the context.
template <class Window>
class CWindowBuilder : public CWindowBuilderBase {
protected:
    std::unique_ptr<CWindow> Create(CMessenger* owner, CViewBuildContext& context) const override {
        return std::make_unique<Window>(owner, context);
    }
};

}  // namespace Orvix
