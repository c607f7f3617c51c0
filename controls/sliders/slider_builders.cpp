/*
 * Ties the names of the slider classes to the builders that handle them in a layout.
 * RegisterSliderBuilders must run before a layout that uses one of these names is built.
 */
#include "controls/registration.h"
#include "controls/sliders/angle_slider.h"
#include "controls/sliders/edit_popup_slider.h"
#include "controls/sliders/edit_slider.h"
#include "controls/sliders/popup_slider.h"
#include "controls/sliders/velmora_slider.h"
#include "layout/building/builder_registry.h"
#include "windows/views/pane_builder.h"

namespace Orvix {
namespace {

/// An abstract slider takes its place in a layout as a plain pane would, but is not made.
class CCustomSliderBuilder final : public CViewBuilderBase {
public:
    // Measures only, and does nothing at a site without a root view.
    void MeasureView(CViewBuildContext& context) const override {
        if (CView* const root = context.GetSite().rootView) CCustomSlider::MeasureForLayout(*root, context);
    }
};

}  // namespace

void RegisterSliderBuilders() {
    // This one gets a builder of its own because CPaneBuilder would have to construct the abstract
    // class.
    BuilderRegistry::Register<CCustomSliderBuilder>("CCustomSlider");
    BuilderRegistry::Register<CPaneBuilder<CVelmoraSlider>>("CVelmoraSlider");
    BuilderRegistry::Register<CPaneBuilder<CEditSlider>>("CEditSlider");
    BuilderRegistry::Register<CPaneBuilder<CAngleSlider>>("CAngleSlider");
    BuilderRegistry::Register<CPaneBuilder<CPopupSlider>>("CPopupSlider");
    BuilderRegistry::Register<CPaneBuilder<CEditPopupSlider>>("CEditPopupSlider");
}

}  // namespace Orvix
