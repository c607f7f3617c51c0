#include "uifilter/registration.h"

namespace Project {

void RegisterThumbnailBuilders() {}

}  // namespace Project
