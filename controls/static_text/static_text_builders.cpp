#include "controls/registration.h"

namespace Orvix {

void RegisterStaticTextBuilders() {}

}  // namespace Orvix
