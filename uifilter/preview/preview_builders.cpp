/*
 * Registers the builder for PPreviewPane under the name by which layouts ask for it.
 */
#include "layout/building/builder_registry.h"
#include "uifilter/preview/preview_pane.h"
#include "uifilter/registration.h"
#include "windows/views/pane_builder.h"

namespace Project {

void RegisterPreviewBuilders() {
    Orvix::BuilderRegistry::Register<Orvix::CPaneBuilder<PPreviewPane>>("PPreviewPane");
}

}  // namespace Project
