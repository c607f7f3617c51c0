/*
 * Registers the builders that make the scroll pane and the scroller, each under the class name
 * given as a string.
 */
#include "layout/building/builder_registry.h"
#include "panes/registration.h"
#include "panes/scrolling/scroll_pane.h"
#include "panes/scrolling/scroller.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterScrollingBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CScrollPane>>("CScrollPane");
    BuilderRegistry::Register<CPaneBuilder<CScroller>>("CScroller");
}

}  // namespace Orvix
