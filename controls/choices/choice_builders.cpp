/*
 * Registers the pane builders of the two choice controls under the class names by which a layout
 * can ask for them.
 */
#include "controls/choices/combo_box.h"
#include "controls/choices/radio_popup.h"
#include "controls/registration.h"
#include "layout/building/builder_registry.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterChoiceBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CRadioPopup>>("CRadioPopup");
    BuilderRegistry::Register<CPaneBuilder<CComboBox>>("CComboBox");
}

}  // namespace Orvix
