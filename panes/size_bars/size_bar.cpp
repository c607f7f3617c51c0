/*
 * Runs a bar between two panes: moving the bar makes one pane smaller and the other larger. The
 * panes are looked up by ID for each operation and not held, since either may be absent or go
 * away. PlaceAt sets the bar and both panes together for SetPosition and ToggleSnap, while a drag
 * is run by a tracker. ToggleSnap and OnPrimaryDown share the snapped flag and the saved distance,
 * so a double click can undo a snap made by dragging.
 */
#include "panes/size_bars/size_bar.h"

#include "core/process/process.h"
#include "core/time/clock.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/size_bars/size_bar_tracker.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/views/context.h"
#include "windows/views/view_readers.h"

#include <cstdlib>

namespace Orvix {
namespace {

/// Across the bar's axis, and along the other.
constexpr std::int32_t kThickness = 7;
constexpr std::int32_t kLength = 11;
/// Below this resolution factor the interface is dark, and the dark icon is shown.
constexpr double kDarkInterfaceFactor = 0.47;
/// How long an animated snap takes, in seconds, as a single-precision number.
constexpr double kSnapDuration = static_cast<double>(0.1F);
/// The grip: two lines from 5 before the bar's middle to 5 after it.
constexpr std::int32_t kGripBefore = 5;
// One more than the part before the middle, because right and bottom edges are exclusive: with the
// middle at 20 the line runs from 15 up to 26, which covers pixels 15 to 25.
constexpr std::int32_t kGripAfter = 6;

IntPoint NaturalSize(std::int32_t orientation) {
    // Any value other than kSizeBar_Vertical is measured as horizontal, 11 wide and 7 high.
    return orientation == kSizeBar_Vertical ? IntPoint{kThickness, kLength} : IntPoint{kLength, kThickness};
}

double ResolutionFactor() {
    const CProcess* process = CurrentProcess();
    // Without a process the factor is 1, which leaves the colours undimmed and picks the normal
    // icon.
    return process ? process->GetResolutionFactor() : 1;
}

CFill Dimmed(const CFill& fill, double factor) {
    CFill copy = fill;
    const CColor color = fill.GetColor();
    const auto scale = [factor](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * factor); };
    copy.SetColor({scale(color.GetRed()), scale(color.GetGreen()), scale(color.GetBlue()), CColor::kOpaque});
    return copy;
}

struct SideKeys {
    std::string_view firstId, secondId, firstMinimum, secondMinimum;
};

constexpr SideKeys kLeftRightKeys{"left_id", "right_id", "left_min", "right_min"};
constexpr SideKeys kTopBottomKeys{"top_id", "bottom_id", "top_min", "bottom_min"};

// A pane ID left out becomes the empty ID, which FindPane answers with null, so a bar may be set
// up with one pane or none.
CSizeBar::Setup ReadSetup(const CViewBuildContext& context, std::int32_t orientation, const SideKeys& keys) {
    return {.firstPaneId = context.GetObjID(keys.firstId, {}),
            .secondPaneId = context.GetObjID(keys.secondId, {}),
            .orientation = orientation,
            .snapDirection = context.GetInt("snap_direction", kSizeBar_SnapNone),
            .limitKind = context.GetInt("limit_kind", kSizeBar_LimitNone),
            .firstMinimum = context.GetInt(keys.firstMinimum, 0),
            .secondMinimum = context.GetInt(keys.secondMinimum, 0),
            .animated = context.GetBool("animated", false)};
}

}  // namespace

// The left and right property names are read here whatever the orientation; in a horizontal bar
// "left_id" therefore names the pane above.
CSizeBar::CSizeBar(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context), ReadViewBinding(context),
            ReadViewId(context, {})),
      fSetup(ReadSetup(context, context.GetInt("orientation", kSizeBar_Vertical), kLeftRightKeys)),
      fIconOffset(ReadIconOffset(context, {})),
      fIcon(context.GetStateImages("icon")),
      fDarkIcon(context.GetStateImages("icon_dbg")) {}

CSizeBar::CSizeBar(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
                   ViewBinding binding, CObjID id, const Setup& setup)
    : CPane(parent, context, frame, options | kView_InvalidOnActivate, binding, id),
      fSetup(setup),
      fIconOffset(ReadIconOffset(context, {})),
      fIcon(context.GetStateImages("icon")),
      fDarkIcon(context.GetStateImages("icon_dbg")) {}

CSizeBar::~CSizeBar() {
    Close();
}

CVerticalSizeBar::CVerticalSizeBar(CView& parent, const CViewBuildContext& context)
    : CSizeBar(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context), ReadViewBinding(context),
               ReadViewId(context, {}), ReadSetup(context, kSizeBar_Vertical, kLeftRightKeys)) {}

CHorizontalSizeBar::CHorizontalSizeBar(CView& parent, const CViewBuildContext& context)
    : CSizeBar(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context), ReadViewBinding(context),
               ReadViewId(context, {}), ReadSetup(context, kSizeBar_Horizontal, kTopBottomKeys)) {}

// ---- Layout ----

void CSizeBar::MeasureForOrientation(CView& root, CViewBuildContext& context, std::int32_t orientation) {
    const IntPoint size = NaturalSize(orientation);
    LayoutAttributes& attributes = context.GetAttributes();
    // Only missing measures are filled in, and before the base class measures: a vertical bar
    // given a width of 3 and no height becomes 3 by 11.
    attributes.width = attributes.width.value_or(size.x);
    attributes.height = attributes.height.value_or(size.y);
    CPane::MeasureForLayout(root, context);
}

void CSizeBar::MeasureForLayout(CView& root, CViewBuildContext& context) {
    // Orientation comes from the build context here and not from fSetup, so its default has to
    // match the one in the constructor.
    MeasureForOrientation(root, context, context.GetInt("orientation", kSizeBar_Vertical));
}

void CVerticalSizeBar::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureForOrientation(root, context, kSizeBar_Vertical);
}

void CHorizontalSizeBar::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureForOrientation(root, context, kSizeBar_Horizontal);
}

IntPoint CSizeBar::GetMinimumSize() const {
    return NaturalSize(fSetup.orientation);
}

// ---- The panes ----

CView* CSizeBar::FindPane(CObjID id) const {
    // Stops an unset ID from matching some pane that has no ID of its own.
    if (id == CObjID{}) return nullptr;
    CContext* root = GetContext();
    return root ? root->FindChild(id, Search::Deep) : nullptr;
}

void CSizeBar::PlacePane(CView* pane, const IntRect& frame) {
    if (!pane) return;
    // A pane squeezed to nothing is hidden before it takes its empty frame, and one that returns
    // gets its frame before it is shown, so it never appears at a stale size.
    if (frame.left < frame.right && frame.top < frame.bottom) {
        pane->SetFrame(frame);
        pane->Show();
    } else {
        pane->Hide();
        pane->SetFrame(frame);
    }
}

// The offset counts from the frames passed in, not from where things stand now, so repeated calls
// do not add up. A vertical bar at 100 to 107 with an offset of -30 lands at 70 to 77; the first
// pane then ends at 70 and the second begins at 77.
void CSizeBar::PlaceAt(const IntRect& frame, std::int32_t offset, CView& first, CView& second,
                       const IntRect& firstFrame, const IntRect& secondFrame) {
    const SizeBarAxis axis = GetAxis();
    const IntRect bar = axis.Moved(frame, offset);
    SetFrame(bar);
    PlacePane(&first, axis.WithFar(firstFrame, axis.Near(bar)));
    PlacePane(&second, axis.WithNear(secondFrame, axis.Far(bar)));
}

// The coordinate is for the bar's near edge, its left or top. Both panes must exist, and the
// minimums in the setup are not consulted.
void CSizeBar::SetPosition(std::int32_t coordinate) {
    CView* first = FindFirstPane();
    CView* second = FindSecondPane();
    if (!first || !second) return;
    const IntRect frame = GetFrame();
    PlaceAt(frame, coordinate - GetAxis().Near(frame), *first, *second, first->GetFrame(), second->GetFrame());
}

std::unique_ptr<CSizeBarTracker> CSizeBar::MakeTracker() {
    // Either pane may be null here, as a drag needs only one of them.
    return std::make_unique<CSizeBarTracker>(*this, FindFirstPane(), FindSecondPane(), IsVertical());
}

// ---- Snapping ----

void CSizeBar::ToggleSnap() {
    if (fSetup.snapDirection == kSizeBar_SnapNone) return;
    CView* first = FindFirstPane();
    CView* second = FindSecondPane();
    if (!first || !second) return;
    const IntRect frame = GetFrame();
    const IntRect firstFrame = first->GetFrame();
    const IntRect secondFrame = second->GetFrame();

    // Snapping puts the bar on the far edge of the pane on the snap side; restoring moves it back as far.
    std::int32_t offset = 0;
    if (fSnapped) {
        fSnapped = false;
        // With the bar 120 from the left edge and a left snap, the first toggle saves 120 and
        // moves by -120; the next one moves by +120. A snap to the other side has the signs
        // reversed.
        offset = fSetup.snapDirection == kSizeBar_SnapLeft ? fSavedDistance : -fSavedDistance;
    } else {
        fSavedDistance = SnapSideDistance(GetAxis(), fSetup.snapDirection, frame, firstFrame, secondFrame);
        fSnapped = true;
        offset = fSetup.snapDirection == kSizeBar_SnapLeft ? -fSavedDistance : fSavedDistance;
    }
    if (offset == 0) return;

    if (fSetup.animated && IsVisible()) {
        // Updating the window can run code that destroys the bar, so this reference is checked
        // before any member is used again.
        const WeakRef self{this};
        const double start = GetTickTime();
        double elapsed = 0;
        do {
            // Easing works on the size of the move, and the sign is put back when the step is
            // placed.
            const std::int32_t eased = EaseSine(0, std::abs(offset), elapsed / kSnapDuration);
            PlaceAt(frame, offset < 0 ? -eased : eased, *first, *second, firstFrame, secondFrame);
            elapsed = GetTickTime() - start;
            if (CContext* root = GetContext()) root->UpdateWholeNow();
        } while (self && elapsed < kSnapDuration);
        if (!self) return;
    }
    // Needed after the animation too: its last step used a time taken before the final check and
    // may have stopped short of the full offset.
    PlaceAt(frame, offset, *first, *second, firstFrame, secondFrame);
}

// ---- Drawing ----

void CSizeBar::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const IntRect content = GetContentFrame();
    // Only the normal icon decides this, so a bar given just the dark icon still gets the bevel.
    if (fIcon.GetWidth() == 0) return DrawBevel(port, content);

    const CView* parent = GetParentView();
    // The parent's back fill goes under the icon, so that its transparent parts and the space
    // around it match the surroundings.
    port.EraseRectWith(content, (parent ? parent->GetBackFill() : GetBackFill()).fill);
    const CStateImageSetRef& icon = ResolutionFactor() < kDarkInterfaceFactor ? fDarkIcon : fIcon;
    const CResourceImage image = icon.GetImageByIndex(fHovered ? ImageState::Rollover : ImageState::Normal);
    port.DrawImage(image, IntRect::At(content.GetTopLeft() + fIconOffset, image.GetSize()));
}

void CSizeBar::DrawBevel(CSystemPort& port, const IntRect& content) {
    CDrawTools& tools = *TheDrawTools();
    const double factor = ResolutionFactor();
    const CFill darkShadow = Dimmed(tools.GetDarkShadowFill(), factor);
    const CFill highlight = Dimmed(tools.GetHighlightFill(), factor);
    const CFill light = Dimmed(tools.GetLightFill(), factor);
    const CFill face = Dimmed(tools.GetFaceFill(), factor);
    // In a dark interface the shadow is scaled the other way round: at a factor of 0.3 the face
    // keeps 30 percent of its brightness and the shadow 70, which keeps the grip from sinking into
    // the face.
    const CFill shadow = Dimmed(tools.GetShadowFill(), factor >= kDarkInterfaceFactor ? factor : 1 - factor);

    const auto [left, top, right, bottom] = content;
    // For a bar from 100 to 107 the middle is 103: column 100 is dark, 101 and 102 highlight, 103
    // light, 104 and 105 face, 106 dark.
    const std::int32_t cx = left + (right - left) / 2;
    const std::int32_t cy = top + (bottom - top) / 2;
    if (IsVertical()) {
        port.FillRectWith({left, top, left + 1, bottom}, darkShadow);
        port.FillRectWith({left + 1, top, cx, bottom}, highlight);
        port.FillRectWith({cx, top, cx + 1, bottom}, light);
        port.FillRectWith({cx + 1, top, right - 1, bottom}, face);
        port.FillRectWith({right - 1, top, right, bottom}, darkShadow);
        // A disabled bar keeps its bevel but shows no grip.
        if (!IsEnabled()) return;
        // The two lines lie on either side of the light middle line, at 102 and 104 in a bar from
        // 100 to 107.
        port.FillRectWith({cx - 1, cy - kGripBefore, cx, cy + kGripAfter}, shadow);
        port.FillRectWith({cx + 1, cy - kGripBefore, cx + 2, cy + kGripAfter}, shadow);
    } else {
        // The same bands as above with the axes exchanged, from top to bottom.
        port.FillRectWith({left, top, right, top + 1}, darkShadow);
        port.FillRectWith({left, top + 1, right, cy}, highlight);
        port.FillRectWith({left, cy, right, cy + 1}, light);
        port.FillRectWith({left, cy + 1, right, bottom - 1}, face);
        port.FillRectWith({left, bottom - 1, right, bottom}, darkShadow);
        if (!IsEnabled()) return;
        port.FillRectWith({cx - kGripBefore, cy - 1, cx + kGripAfter, cy}, shadow);
        port.FillRectWith({cx - kGripBefore, cy + 1, cx + kGripAfter, cy + 2}, shadow);
    }
}

// ---- The mouse ----

void CSizeBar::AdjustCursor(const CEventInfo& /*event*/) {
    // The cursor is named for the direction of movement, so a vertical bar, which moves sideways,
    // shows the horizontal one.
    if (!IsUsableBar()) return GetArrowCursor().Show();
    (IsVertical() ? GetSplitHorizontalCursor() : GetSplitVerticalCursor()).Show();
}

void CSizeBar::OnMouseEnter(const CEventInfo& event) {
    CPane::OnMouseEnter(event);
    // Read only when an icon is drawn; the bevel looks the same with the mouse over it.
    fHovered = true;
    RedrawOwn(Repaint::Later);
}

void CSizeBar::OnMouseLeave() {
    CPane::OnMouseLeave();
    fHovered = false;
    RedrawOwn(Repaint::Later);
}

void CSizeBar::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsUsableBar()) return;
    CView* first = FindFirstPane();
    CView* second = FindSecondPane();
    if (!first && !second) return;

    CMouseEventInfo press = event;
    const std::unique_ptr<CSizeBarTracker> tracker = MakeTracker();
    const IntRect before = GetFrame();
    // Dragging works with a single pane, but the snap distance is taken from both frames.
    const bool snaps = fSetup.snapDirection != kSizeBar_SnapNone && first && second;
    const SizeBarAxis axis = GetAxis();
    // Captures the pane pointers by reference, so after the drag it measures the panes found again
    // below. It must not be called while either is null.
    const auto distance = [&] {
        return SnapSideDistance(axis, fSetup.snapDirection, GetFrame(), first->GetFrame(), second->GetFrame());
    };
    const std::int32_t distanceBefore = snaps ? distance() : 0;

    const WeakRef self{this};
    // Turned into global coordinates before the drag, because the bar moves under the mouse and
    // its local coordinates move with it.
    press.fPoint = LocalToGlobal(event.fPoint);
    tracker->Run(press);
    // The tracker handles the whole drag before returning, and the bar itself may have been
    // destroyed meanwhile.
    if (!self) return;

    // The panes may have gone with the drag.
    first = FindFirstPane();
    second = FindSecondPane();
    const bool measured = snaps && first && second;
    const std::int32_t distanceAfter = measured ? distance() : 0;
    // Dragged from a distance of 80 to 0, the bar counts as snapped and the next double click
    // moves it back by 80. A press on a bar already at the edge starts from 0, so it does not
    // overwrite the saved distance.
    if (measured && distanceAfter == 0 && distanceBefore >= 1) {
        // The drag ended against the snap side, which counts as a snap.
        fSnapped = true;
        fSavedDistance = distanceBefore;
    } else if (GetFrame() != before) {
        // Any other move makes the old distance meaningless, so the next double click snaps anew
        // from the current place. A press that moved nothing keeps the state.
        fSnapped = false;
    }
}

bool CSizeBar::OnPrimaryMultiClick(const CMouseEventInfo& /*event*/, std::uint32_t count) {
    if (count != 2 || !IsUsableBar()) return false;
    ToggleSnap();
    // A double click on a usable bar is taken even when there was nothing to snap; a third click
    // is not.
    return true;
}

}  // namespace Orvix
