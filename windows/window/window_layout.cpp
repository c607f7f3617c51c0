// Filling a window from layout text.
#include "layout/building/view_build_context.h"
#include "windows/window/window.h"

namespace Orvix {

void CWindow::LoadLayoutText(std::string_view text) {
    LoadLayout([&](CViewBuildContext& context) { return context.Generate(text); });
}

void CWindow::LoadLayoutBlock(const CBlock& text) {
    LoadLayout([&](CViewBuildContext& context) { return context.GenerateFromBlock(text); });
}

void CWindow::LoadLayoutResourceId(std::uint16_t id) {
    LoadLayout([&](CViewBuildContext& context) { return context.GenerateFromResourceId(id); });
}

void CWindow::LoadLayoutResource(const char* name) {
    LoadLayout([&](CViewBuildContext& context) { return context.GenerateFromResourceName(name); });
}

void CWindow::LoadLayout(const Generation& generate) {
    WhileAlive([&] { BuildViews(generate); }, [&] { Start(); });
}

void CWindow::BuildViews(const Generation& generate) {
    // A window that is already open is not filled a second time.
    if (fOpen.handle) return;
    // Naming this window as the target makes the window builder open and fill it instead of
    // creating another.
    CViewBuildContext context{{.owner = GetSupervisor(), .targetWindow = this}};
    // The layout's top view has to be this window; otherwise it is neither placed nor made ready.
    if (generate(context) != this) return;
    // Measuring has left its fonts selected.
    ResetDrawingState();
    // Follows the build because the builder's Finish writes the solved size into the placement.
    ApplyPlacement();
    MakeReady();
}

}  // namespace Orvix
