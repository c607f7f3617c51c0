/*
 * Registers the builder of the histogram pane under the name "PHistogram", for layouts to use.
 */
#include "layout/building/builder_registry.h"
#include "uifilter/histogram/histogram.h"
#include "uifilter/registration.h"
#include "windows/views/pane_builder.h"

namespace Project {

void RegisterHistogramBuilders() {
    Orvix::BuilderRegistry::Register<Orvix::CPaneBuilder<PHistogram>>("PHistogram");
}

}  // namespace Project
