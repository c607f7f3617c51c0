#include "panes/registration.h"

namespace Orvix {

void RegisterMenuBuilders() {}

}  // namespace Orvix
