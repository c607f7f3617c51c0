#include "panes/registration.h"

namespace Orvix {

void RegisterSheetBuilders() {}

}  // namespace Orvix
