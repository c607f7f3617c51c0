#include "controls/buttons/button_builders.h"

#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/buttons/radio_button.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_builder_base.h"
#include "windows/views/pane_builder.h"

namespace Orvix {
namespace {

/// Lays the view out as a plain pane, but makes none: a system button is only ever one of its subclasses.
class CSystemButtonBuilder final : public CViewBuilderBase {
public:
    void MeasureView(CViewBuildContext& context) const override {
        if (CView* const root = context.GetSite().rootView) CSystemButton::MeasureForLayout(*root, context);
    }
};

}  // namespace

void RegisterNativeButtonBuilders() {
    BuilderRegistry::Register<CSystemButtonBuilder>("CSystemButton");
    BuilderRegistry::Register<CPaneBuilder<CPushButton>>("CPushButton");
    BuilderRegistry::Register<CPaneBuilder<CCheckButton>>("CCheckButton");
    BuilderRegistry::Register<CPaneBuilder<CRadioButton>>("CRadioButton");
}

}  // namespace Orvix
