#include "uifilter/registration.h"

namespace Project {

void RegisterHistogramBuilders() {}

}  // namespace Project
