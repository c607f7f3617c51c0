#include "controls/registration.h"

namespace Orvix {

void RegisterButtonBuilders() {}

}  // namespace Orvix
