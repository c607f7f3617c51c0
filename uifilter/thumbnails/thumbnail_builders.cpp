/*
 * Registers the strip's pane builder under the name "PThumbnails", by which a layout asks for it.
 */
#include "layout/building/builder_registry.h"
#include "uifilter/registration.h"
#include "uifilter/thumbnails/thumbnails.h"
#include "windows/views/pane_builder.h"

namespace Project {

void RegisterThumbnailBuilders() {
    Orvix::BuilderRegistry::Register<Orvix::CPaneBuilder<PThumbnails>>("PThumbnails");
}

}  // namespace Project
