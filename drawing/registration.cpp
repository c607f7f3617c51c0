#include "drawing/registration.h"

#include "drawing/graphics/button_graphic_registry.h"

namespace Orvix {

void RegisterDrawing() {
    RegisterStandardButtonGraphics();
}

}  // namespace Orvix
