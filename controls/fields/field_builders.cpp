#include "controls/registration.h"

namespace Orvix {

void RegisterFieldBuilders() {}

}  // namespace Orvix
