/*
 * Registers the pane builder for CStaticText under that name in the builder registry.
 */
#include "controls/registration.h"
#include "controls/static_text/static_text.h"
#include "layout/building/builder_registry.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterStaticTextBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CStaticText>>("CStaticText");
}

}  // namespace Orvix
