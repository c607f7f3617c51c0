#include "panes/registration.h"

namespace Orvix {

void RegisterProgressBuilders() {}

}  // namespace Orvix
