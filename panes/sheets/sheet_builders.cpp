/*
 * Registers the plain sheet and the cell sheet under the class names that layouts use for them.
 */
#include "layout/building/builder_registry.h"
#include "panes/registration.h"
#include "panes/sheets/cell_sheet.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterSheetBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CSheet>>("CSheet");
    BuilderRegistry::Register<CPaneBuilder<CCellSheet>>("CCellSheet");
}

}  // namespace Orvix
