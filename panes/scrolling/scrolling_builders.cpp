#include "layout/building/builder_registry.h"
#include "panes/registration.h"
#include "panes/scrolling/scale_pane.h"
#include "panes/scrolling/scroll_pane.h"
#include "panes/scrolling/scroller.h"
#include "panes/scrolling/zoom_pane.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterScrollingBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CScrollPane>>("CScrollPane");
    BuilderRegistry::Register<CPaneBuilder<CScalePane>>("CScalePane");
    BuilderRegistry::Register<CPaneBuilder<CZoomPane>>("CZoomPane");
    BuilderRegistry::Register<CPaneBuilder<CScroller>>("CScroller");
}

}  // namespace Orvix
