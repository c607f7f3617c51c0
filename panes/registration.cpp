/*
 * Runs the builder registration of the six pane topics, one after the other.
 */
#include "panes/registration.h"

namespace Orvix {

void RegisterPanes() {
    RegisterFrameBuilders();
    RegisterMenuBuilders();
    RegisterScrollingBuilders();
    RegisterSheetBuilders();
    RegisterProgressBuilders();
    RegisterTabBuilders();
}

}  // namespace Orvix
