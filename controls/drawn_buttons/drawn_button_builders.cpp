/*
 * Registers a pane builder for each of four drawn button classes under the class's own name, the
 * key by which the builder registry tells them apart.
 */
#include "controls/drawn_buttons/icon_button.h"
#include "controls/drawn_buttons/tool_button.h"
#include "controls/registration.h"
#include "layout/building/builder_registry.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

void RegisterButtonBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CCustomButton>>("CCustomButton");
    BuilderRegistry::Register<CPaneBuilder<CButton>>("CButton");
    BuilderRegistry::Register<CPaneBuilder<CIconButton>>("CIconButton");
    BuilderRegistry::Register<CPaneBuilder<CToolButton>>("CToolButton");
}

}  // namespace Orvix
