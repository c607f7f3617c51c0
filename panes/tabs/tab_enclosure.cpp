/*
 * Holds a tab dock as a child pane, lays it out again when its own bounds change and fills the
 * background. The dock pointer stands for ownership: DeleteDock destroys what it points to, at the
 * latest in the destructor, and does nothing when it is null.
 */
#include "panes/tabs/tab_enclosure.h"

#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/tabs/tab_dock.h"
#include "windows/views/view_readers.h"

#include <utility>

namespace Orvix {
namespace {

constexpr std::int32_t kDefaultWidth = 206;

}  // namespace

CTabEnclosurePane::CTabEnclosurePane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kView_Target}), ReadViewBinding(context, kBind_Fixed),
            ReadViewId(context, {})),
      fIndex(static_cast<std::uint32_t>(ReadEnclosureIndex(context, 0))) {}

// The dock goes before Close, while this object is still whole and can answer it.
CTabEnclosurePane::~CTabEnclosurePane() {
    DeleteDock();
    Close();
}

void CTabEnclosurePane::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    // Filled in before the base class measures; a width that the layout gives is kept.
    attributes.width = attributes.width.value_or(kDefaultWidth);
    CPane::MeasureForLayout(root, context);
}

void CTabEnclosurePane::DeleteDock() noexcept {
    // Forgotten first: the dock's end may ask for it.
    if (CTabDock* const dock = std::exchange(fDock, nullptr)) DeleteChild(*dock);
}

void CTabEnclosurePane::Refresh() {
    RedrawWhole(Repaint::Now);
}

void CTabEnclosurePane::AdjustBounds(const EdgeDeltas& change) {
    // The base class goes first, so that the dock is laid out after the change has been applied.
    CPane::AdjustBounds(change);
    if (fDock && !SkipsDockLayout()) fDock->LayoutDock();
}

void CTabEnclosurePane::OnDraw(const CDrawArea& area) {
    area.GetPort().FillRectWith(GetBounds(), TheDrawTools()->GetWorkspaceFill());
}

}  // namespace Orvix
