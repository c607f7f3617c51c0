#include "panes/registration.h"

namespace Orvix {

void RegisterFrameBuilders() {}

}  // namespace Orvix
