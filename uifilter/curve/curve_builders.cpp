#include "uifilter/registration.h"

namespace Project {

void RegisterCurveEditorBuilders() {}

}  // namespace Project
