#include "controls/native/system_control.h"
#include "controls/registration.h"

namespace Orvix {

void RegisterNativeControlBuilders() {
    RegisterSystemControlBuilder();
}

}  // namespace Orvix
