#include "uifilter/registration.h"

namespace Project {

void RegisterPreviewBuilders() {}

}  // namespace Project
