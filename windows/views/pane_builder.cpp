/*
 * Joins the building of panes to the layout: measuring needs the site's root view and creation a
 * parent, and where that is lacking the step is skipped or answers null.
 */
#include "windows/views/pane_builder.h"

#include "layout/building/builder_registry.h"

namespace Orvix {

void CPaneBuilderBase::MeasureView(CViewBuildContext& context) const {
    if (CView* const root = context.GetSite().rootView) Measure(*root, context);
}

CView* CPaneBuilderBase::CreateView(CView* parent, CViewBuildContext& context) const {
    // The site's parent is only a fallback for a caller that passes none.
    if (!parent) parent = context.GetSite().parent;
    return parent ? &Create(*parent, context) : nullptr;
}

void RegisterViewBuilders() {
    BuilderRegistry::Register<CViewBuilderBase>("CView");
    BuilderRegistry::Register<CViewBuilderBase>("CContext");
    BuilderRegistry::Register<CPaneBuilder<CPane>>("CPane");
}

}  // namespace Orvix
