#include "controls/registration.h"

namespace Orvix {

void RegisterNativeControlBuilders() {}

}  // namespace Orvix
