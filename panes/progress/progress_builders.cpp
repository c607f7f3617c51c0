#include "layout/building/builder_registry.h"
#include "panes/progress/progress_bar.h"
#include "panes/progress/system_progress.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterProgressBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CProgressBar>>("CProgressBar");
    BuilderRegistry::Register<CPaneBuilder<CSystemProgress>>("CSystemProgress");
}

}  // namespace Orvix
