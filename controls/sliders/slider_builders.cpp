#include "controls/registration.h"

namespace Orvix {

void RegisterSliderBuilders() {}

}  // namespace Orvix
