/*
 * Ties a tab pane to the dock, found by casting the parent, and to the panel, taken from the build
 * site. The constructor gives the panel its size and limits and attaches the pane to it; later
 * changes of index, and of size where the dock's part asks for it, are passed on to the panel.
 * Either of the two may be missing, and its share of the work is then skipped.
 */
#include "panes/tabs/tab_pane.h"

#include "core/ids/standard_ids.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/tabs/tab_dock.h"
#include "panes/tabs/tab_panel.h"
#include "windows/views/view_readers.h"

#include <array>

namespace Orvix {
namespace {

constexpr std::int32_t kDefaultPanelWidth = 206;
constexpr std::int32_t kDefaultPanelHeight = 96;

constexpr ViewOptions kForcedOptions = kView_Invisible | kView_Target;

constexpr NumberReader ReadPanelMinX{"panel_min_x"};
constexpr NumberReader ReadPanelMinY{"panel_min_y"};
constexpr NumberReader ReadPanelMaxX{"panel_max_x"};
constexpr NumberReader ReadPanelMaxY{"panel_max_y"};

// Casts the parent itself, since it runs for the base class, before fDock has a value.
IntRect ReadTabPaneFrame(const CViewBuildContext& context, CView& parent) {
    if (const auto* const dock = dynamic_cast<const CTabDock*>(&parent)) {
        return dock->GetPanelFrame(ReadFrameInteriorWidth(context, &parent), ReadFrameInteriorHeight(context, &parent));
    }
    return ReadFrameInterior(context, &parent);
}

}  // namespace

CTabPane::CTabPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadTabPaneFrame(context, parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kForcedOptions}), kBind_FixedTopLeft,
            ReadViewId(context, {})),
      fPanel(context.GetSite().panel),
      fDock(dynamic_cast<CTabDock*>(&parent)) {
    if (fDock) fDockData = fDock->GetPaneData();
    if (fPanel) {
        fIndex = fPanel->GetIndex();
        const IntPoint size = GetFrame().GetSize();
        // A limit that the layout leaves out falls back to the pane's own size, so with none given
        // the minimum and maximum are equal and the panel has a fixed size.
        const IntPoint minimum{ReadPanelMinX(context, size.x), ReadPanelMinY(context, size.y)};
        const IntPoint maximum{ReadPanelMaxX(context, size.x), ReadPanelMaxY(context, size.y)};
        fPanel->SetSizeAndLimits(size, minimum, maximum);
        fPanel->AttachPane(this);
    }
    if (!GetId()) SetId(kId_TabPane.At(fIndex));
}

CTabPane::~CTabPane() {
    // Without this the panel would keep a pointer to a destroyed pane.
    if (fPanel) fPanel->AttachPane(nullptr);
    Close();
}

void CTabPane::DeclareConstants(CViewBuildContext& context) {
    static constexpr std::array kConstants{NamedConstant{"kTab_DefaultPanelWidth", kDefaultPanelWidth},
                                           NamedConstant{"kTab_DefaultPanelHeight", kDefaultPanelHeight}};
    context.DefineConstants(kConstants);
}

void CTabPane::SetTabRect(const IntRect& rect, const CRegion& region) {
    fTabRect = rect;
    fTabRegion = region;
}

void CTabPane::SetDock(CTabDock* dock) {
    fDock = dock;
    if (dock) return;
    fTabRect.left = 0;
    fTabRect.right = 0;
    fTabRegion = CRegion{};
}

void CTabPane::SetIndex(std::uint32_t index) {
    fIndex = index;
    // An id from the tab pane range follows the index; one outside that range stays as it is.
    if (IsIdInRange(GetId(), kId_TabPane.Get(), kId_TabPane.GetLast())) SetId(kId_TabPane.At(index));
    if (fPanel) fPanel->SetIndex(index);
}

void CTabPane::MakeCurrent() {
    if (!fDock || fDock->GetCurrentPane() == this) return;
    // The dock changes first, so that the repaints after it, from its part to the dock itself,
    // come when the new pane is current.
    fDock->SetCurrentPane(*this);
    if (ITabDockPart* const part = fDock->GetPart()) {
        part->Refresh();
        if (ITabRefresh* const inner = part->GetInnerPart()) inner->Refresh();
    }
    fDock->RefreshCurrent();
}

void CTabPane::UpdatePanelSize() {
    if (!fPanel) return;
    IntPoint size = fPanel->GetSize();
    size.x = GetBoundsWidth();
    // A panel of 206 by 96 in a pane of 300 by 200 becomes 300 by 200, or 300 by 96 when the dock
    // lets panels keep their height.
    if (!fDock || !fDock->PanelsKeepOwnHeight()) size.y = GetBoundsHeight();
    fPanel->SetSize(size);
}

void CTabPane::AdjustBounds(const EdgeDeltas& change) {
    CPane::AdjustBounds(change);
    const ITabDockPart* const part = fDock ? fDock->GetPart() : nullptr;
    if (IsVisible() && part && part->SizesPanelsWithFrames()) UpdatePanelSize();
}

}  // namespace Orvix
