#include "controls/registration.h"

namespace Orvix {

void RegisterScrollBarBuilders() {}

}  // namespace Orvix
