#include "panes/registration.h"

namespace Orvix {

void RegisterPanes() {
    RegisterFrameBuilders();
    RegisterMenuBuilders();
    RegisterScrollingBuilders();
    RegisterSheetBuilders();
    RegisterProgressBuilders();
    RegisterListBuilders();
    RegisterSizeBarBuilders();
}

}  // namespace Orvix
