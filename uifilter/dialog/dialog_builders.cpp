#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/registration.h"
#include "windows/window/window_builder.h"

namespace Project {

namespace {

/// The layout's top entry only configures the merge dialog that the plug-in made, which is the load's target window;
/// the dialog keeps the layout's size as its natural size.
class PMergeDialogBuilder final : public Orvix::CWindowBuilderBase {
protected:
    std::unique_ptr<Orvix::CWindow> Create(Orvix::CMessenger* /*owner*/,
                                           Orvix::CViewBuildContext& /*context*/) const override {
        return nullptr;
    }

    void Finish(Orvix::CWindow& window, Orvix::CViewBuildContext& context) const override {
        CWindowBuilderBase::Finish(window, context);
        if (auto* dialog = dynamic_cast<PDialog*>(&window)) {
            const Orvix::LayoutAttributes& attributes = context.GetAttributes();
            dialog->SetNaturalSize({attributes.width.value_or(0), attributes.height.value_or(0)});
        }
    }
};

}  // namespace

void RegisterMergeDialogBuilders() {
    Orvix::BuilderRegistry::Register<PMergeDialogBuilder>("PDialog");
}

}  // namespace Project
