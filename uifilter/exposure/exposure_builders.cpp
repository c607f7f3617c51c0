#include "uifilter/registration.h"

namespace Project {

void RegisterExposureDialogBuilders() {}

}  // namespace Project
