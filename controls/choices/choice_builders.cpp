#include "controls/registration.h"

namespace Orvix {

void RegisterChoiceBuilders() {}

}  // namespace Orvix
