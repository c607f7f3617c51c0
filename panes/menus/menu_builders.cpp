#include "layout/building/builder_registry.h"
#include "panes/menus/flyout_popup.h"
#include "panes/menus/icon_button_drop_down.h"
#include "panes/menus/menu_bar_pane.h"
#include "panes/menus/menu_popup.h"
#include "panes/menus/well_popup.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterMenuBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CMenuPopup>>("CMenuPopup");
    BuilderRegistry::Register<CPaneBuilder<CFlyoutPopup>>("CFlyoutPopup");
    BuilderRegistry::Register<CPaneBuilder<CIconButtonDropDown>>("CIconButtonDropDown");
    BuilderRegistry::Register<CPaneBuilder<CMenuBarPane>>("CMenuBarPane");
    BuilderRegistry::Register<CPaneBuilder<CWellPopup>>("CWellPopup");
}

}  // namespace Orvix
