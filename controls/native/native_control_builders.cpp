/*
 * Runs three registrations in one call: the system control, the system pane and the native
 * buttons.
 */
#include "controls/buttons/button_builders.h"
#include "controls/native/system_control.h"
#include "controls/native/system_pane.h"
#include "controls/registration.h"

namespace Orvix {

void RegisterNativeControlBuilders() {
    RegisterSystemControlBuilder();
    RegisterSystemPaneBuilder();
    RegisterNativeButtonBuilders();
}

}  // namespace Orvix
