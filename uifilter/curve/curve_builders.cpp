/*
 * Registers the curve editor's two views with the builder registry under their class names, so
 * that layouts can create them by name.
 */
#include "layout/building/builder_registry.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/curve/gray_ramp.h"
#include "uifilter/registration.h"
#include "windows/views/pane_builder.h"

namespace Project {

void RegisterCurveEditorBuilders() {
    using namespace Orvix;
    BuilderRegistry::Register<CPaneBuilder<CCurvePlot>>("CCurvePlot");
    BuilderRegistry::Register<CPaneBuilder<CGrayRamp>>("CGrayRamp");
}

}  // namespace Project
