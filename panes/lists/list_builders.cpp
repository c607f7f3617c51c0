#include "layout/building/builder_registry.h"
#include "panes/lists/list_box.h"
#include "panes/lists/list_sheet.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterListBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CListBox>>("CListBox");
    BuilderRegistry::Register<CPaneBuilder<CListSheet>>("CListSheet");
}

}  // namespace Orvix
