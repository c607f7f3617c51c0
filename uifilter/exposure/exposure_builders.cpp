#include "layout/building/builder_registry.h"
#include "uifilter/exposure/ev_thumbnail.h"
#include "uifilter/registration.h"
#include "windows/views/pane_builder.h"
#include "windows/window/window_builder.h"

namespace Project {

namespace {

/// The layout's top entry only configures the dialog that the plug-in made, which is the load's target window.
class PSetEVDialogBuilder final : public Orvix::CWindowBuilderBase {
protected:
    std::unique_ptr<Orvix::CWindow> Create(Orvix::CMessenger* /*owner*/,
                                           Orvix::CViewBuildContext& /*context*/) const override {
        return nullptr;
    }
};

}  // namespace

void RegisterExposureDialogBuilders() {
    using namespace Orvix;
    BuilderRegistry::Register<PSetEVDialogBuilder>("PSetEVDialog");
    BuilderRegistry::Register<CPaneBuilder<PEVThumbnail>>("PEVThumbnail");
}

}  // namespace Project
