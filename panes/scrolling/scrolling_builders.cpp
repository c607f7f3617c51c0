#include "panes/registration.h"

namespace Orvix {

void RegisterScrollingBuilders() {}

}  // namespace Orvix
