#include "layout/building/builder_registry.h"
#include "panes/frames/frame_pane.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterFrameBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CFramePane>>("CFramePane");
}

}  // namespace Orvix
