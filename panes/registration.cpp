#include "panes/registration.h"

namespace Orvix {

void RegisterPanes() {
    RegisterFrameBuilders();
    RegisterMenuBuilders();
    RegisterScrollingBuilders();
    RegisterSheetBuilders();
    RegisterProgressBuilders();
    RegisterTabBuilders();
    RegisterGridBuilders();
    RegisterListBuilders();
    RegisterSizeBarBuilders();
}

}  // namespace Orvix
