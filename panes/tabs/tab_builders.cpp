/*
 * Registers the builders of the two tab classes by name; the tab pane has a builder class of its
 * own so that the constants of CTabPane are declared through it.
 */
#include "layout/building/builder_registry.h"
#include "panes/registration.h"
#include "panes/tabs/tab_enclosure.h"
#include "panes/tabs/tab_pane.h"
#include "windows/views/pane_builder.h"

namespace Orvix {
namespace {

class CTabPaneBuilder final : public CPaneBuilder<CTabPane> {
public:
    void DeclareConstants(CViewBuildContext& context) const override { CTabPane::DeclareConstants(context); }
};

}  // namespace

void RegisterTabBuilders() {
    BuilderRegistry::Register("CTabPane", std::make_unique<CTabPaneBuilder>());
    BuilderRegistry::Register<CPaneBuilder<CTabEnclosurePane>>("CTabEnclosurePane");
}

}  // namespace Orvix
