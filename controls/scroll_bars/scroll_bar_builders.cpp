/*
 * Enters a pane builder for both scroll bar classes into the builder registry, each under its
 * class name as the key.
 */
#include "controls/registration.h"
#include "controls/scroll_bars/custom_scrollbar.h"
#include "controls/scroll_bars/scroll_bar.h"
#include "layout/building/builder_registry.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterScrollBarBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CScrollBar>>("CScrollBar");
    BuilderRegistry::Register<CPaneBuilder<CCustomScrollbar>>("CCustomScrollbar");
}

}  // namespace Orvix
