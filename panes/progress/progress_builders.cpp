#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "layout/vocabulary/named_constants.h"
#include "panes/progress/progress_bar.h"
#include "panes/progress/system_progress.h"
#include "panes/progress/zoom_panel.h"
#include "panes/progress/zoom_progress_combo.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {
namespace {

/// The plain builder of T, which also defines T's default width for layouts.
template <class T>
class CDefaultWidthBuilder final : public CPaneBuilder<T> {
public:
    explicit CDefaultWidthBuilder(std::string_view constant) : fConstant(constant) {}

    void DeclareConstants(CViewBuildContext& context) const override {
        context.DefineConstant({fConstant, T::DefaultWidth(true)});
    }

private:
    std::string_view fConstant;
};

}  // namespace

void RegisterProgressBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CProgressBar>>("CProgressBar");
    BuilderRegistry::Register<CPaneBuilder<CSystemProgress>>("CSystemProgress");
    BuilderRegistry::Register("CZoomPanel",
                              std::make_unique<CDefaultWidthBuilder<CZoomPanel>>("kZoomPanel_DefaultWidth"));
    BuilderRegistry::Register("CZoomProgressCombo",
                              std::make_unique<CDefaultWidthBuilder<CZoomProgressCombo>>("kZoomCombo_DefaultWidth"));
}

}  // namespace Orvix
