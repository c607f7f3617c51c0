#include "controls/buttons/button_builders.h"
#include "controls/native/system_control.h"
#include "controls/registration.h"

namespace Orvix {

void RegisterNativeControlBuilders() {
    RegisterSystemControlBuilder();
    RegisterNativeButtonBuilders();
}

}  // namespace Orvix
