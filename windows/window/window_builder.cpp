/*
 * Supplies the window at the top of a layout in two steps that share the build site: measuring
 * opens a given or new window and records it there, and creating takes it from there, finishes it
 * and returns it as the top view.
 */
#include "windows/window/window_builder.h"

#include "layout/building/view_build_context.h"

namespace Orvix {

void CWindowBuilderBase::MeasureView(CViewBuildContext& context) const {
    BuildSite& site = context.GetSite();
    if (context.IsMeasuringOnly()) return;

    if (site.targetWindow) {
        site.targetWindow->Open();
        site.rootView = site.createdWindow = site.targetWindow;
    } else if (!site.createdWindow && !site.rootView) {
        std::unique_ptr window = Create(site.owner, context);
        if (window) window->Open();
        // Ownership leaves the unique_ptr here. If Create gave null, both pointers stay null and
        // CreateView returns null.
        site.rootView = site.createdWindow = window.release();
    }
}

CView* CWindowBuilderBase::CreateView(CView* /*parent*/, CViewBuildContext& context) const {
    CWindow* const window = context.GetSite().createdWindow;
    if (window) Finish(*window, context);
    return window;
}

void CWindowBuilderBase::Finish(CWindow& window, CViewBuildContext& context) const {
    const LayoutAttributes& attributes = context.GetAttributes();
    // A missing width or height counts as 0, and SetClientSize then leaves the window's size
    // alone.
    const IntPoint size{attributes.width.value_or(0), attributes.height.value_or(0)};

    WindowPlacement placement = window.GetPlacement();
    placement.FillSize(size);
    window.SetPlacement(placement);
    window.SetClientSize(size);
    if (const std::optional title = context.FindString("window_title")) window.SetTitle(*title);
}

}  // namespace Orvix
