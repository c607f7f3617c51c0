/*
 * Runs the builder registration of each control topic in turn, starting with the native controls.
 */
#include "controls/registration.h"

namespace Orvix {

void RegisterControls() {
    RegisterNativeControlBuilders();
    RegisterButtonBuilders();
    RegisterFieldBuilders();
    RegisterStaticTextBuilders();
    RegisterChoiceBuilders();
    RegisterSliderBuilders();
    RegisterScrollBarBuilders();
}

}  // namespace Orvix
