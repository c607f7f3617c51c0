#pragma once

#include "core/base/numbers.h"
#include "core/input/event_info.h"
#include "core/messages/messenger.h"
#include "core/text/str.h"
#include "drawing/fonts/font.h"
#include "drawing/regions/draw_area.h"
#include "windows/tips/tip_kind.h"
#include "windows/views/scroll_plan.h"
#include "windows/views/view_geometry.h"
#include "windows/views/view_types.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Orvix {

class CContext;
class CDrop;
class CPane;
class CTip;
class CTracker;
class CViewTracker;
class CWindow;

/// A node of the tree that fills a window: the root is a CContext, every other node a CPane. A view owns its children
/// and its tips. The first child is the front-most; children cover their parent.
///
/// Points, rectangles and regions are in the view's local coordinates unless a name says otherwise. A subclass mostly
/// overrides the operations named On..., which do nothing here unless they say so. Those that follow input or a change
/// of state may delete any view, their own too; those that draw must not change the tree.
class CView : public virtual CMessenger {
public:
    ~CView() override;

    // ---- The tree ----

    /// Makes a T(*this, arguments...) that this view owns, behind the children that are there.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& added = *child;
        Own(std::move(child));
        return added;
    }
    /// Takes in a pane that was removed from some view. An index beyond the count appends.
    void InsertChild(std::size_t index, std::unique_ptr<CPane> child);
    void AddChild(std::unique_ptr<CPane> child);
    /// Detaches the child, and gives it to the caller if this view owned it.
    [[nodiscard]] std::unique_ptr<CPane> RemoveChild(CPane& child);
    void DeleteChild(CPane& child);
    /// The last one first.
    void DeleteChildren();

    CView* GetParentView() const { return fParent; }
    // Null while the view is detached.
    CContext* GetContext() const { return fContext; }
    CWindow* GetWindow() const;

    /// Valid until a child comes or goes.
    std::span<CPane* const> GetChildren() const { return fChildren; }
    bool HasChildren() const { return !fChildren.empty(); }
    std::size_t CountChildren() const { return fChildren.size(); }
    CPane& GetChild(std::size_t index) const { return *fChildren[index]; }
    /// The count for one that is no child.
    std::size_t IndexOfChild(const CPane* child) const;
    /// A child comes before any grandchild.
    CPane* FindChild(CObjID id, Search search = Search::Deep) const;
    CView* FindAncestor(CObjID id, Search search = Search::Deep) const;
    CMessenger* FindChildById(CObjID id) override;

    /// Runs OnReady on each view from here down that has not had it, children first and the last of them first.
    void MakeReady();
    bool IsReady() const { return fReady; }

    // ---- State, which the children inherit ----

    bool IsVisible() const { return IsShown() && fParentShown; }
    bool IsShown() const { return !fOptions.Has(kView_Invisible); }
    bool IsParentShown() const { return fParentShown; }
    virtual void Show();
    virtual void Hide();
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    void SetParentShown(bool shown);

    bool IsEnabled() const { return IsOwnEnabled() && fParentEnabled; }
    bool IsOwnEnabled() const { return !fOptions.Has(kView_Disabled); }
    bool IsParentEnabled() const { return fParentEnabled; }
    virtual void Enable();
    virtual void Disable();
    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
    void SetParentEnabled(bool enabled);

    /// Whether the view's window is the active one. Not to be confused with the messenger's IsActivated.
    bool IsActive() const { return fActive; }
    virtual void Activate();
    virtual void Deactivate();
    void SetActive(bool active) { active ? Activate() : Deactivate(); }
    /// Whether keys act on the view just now.
    bool IsUsable() const { return IsVisible() && IsEnabled() && IsActive(); }

    // The window reports its size state through these; they do not change it.
    bool IsNormalSize() const { return fSizeState == SizeState::Normal; }
    bool IsMinimized() const { return fSizeState == SizeState::Minimized; }
    bool IsMaximized() const { return fSizeState == SizeState::Maximized; }
    void Restore();
    void Minimize();
    void Maximize();

    // ---- Options ----

    bool UsesDrawBuffer() const { return fOptions.Has(kView_DrawBuffer); }
    bool AcceptsMouse() const { return !fOptions.Has(kView_IgnoreMouseEvents); }
    bool IsContextClick() const { return fOptions.Has(kView_ContextClick); }
    bool IsNoFocusOnClick() const { return fOptions.Has(kView_NoFocusOnClick); }
    bool IsNoTabNavigate() const { return fOptions.Has(kView_NoTabNavigate); }
    /// Whether the view takes the target, or a click, whatever the present target thinks of it.
    bool IsSuppressSurrenders() const { return fOptions.Has(kView_SupressSurrenders); }

    void SetInvalidOnActivate(bool on) { fOptions.Set(kView_InvalidOnActivate, on); }
    void SetDrawBuffer(bool on) { fOptions.Set(kView_DrawBuffer, on); }
    void SetDrawParts(bool on) { fOptions.Set(kView_DrawParts, on); }
    void SetContextClick(bool on) { fOptions.Set(kView_ContextClick, on); }
    void SetIgnoreMouseEvents(bool on) { fOptions.Set(kView_IgnoreMouseEvents, on); }
    void SetMultiOnMouseUp(bool on) { fOptions.Set(kView_MultiOnMouseUp, on); }
    void SetNoFocusOnClick(bool on) { fOptions.Set(kView_NoFocusOnClick, on); }
    void SetNoTabNavigate(bool on) { fOptions.Set(kView_NoTabNavigate, on); }
    void SetSuppressSurrenders(bool on) { fOptions.Set(kView_SupressSurrenders, on); }

    ScrollMode GetScrollMode() const { return {fOptions.Has(kView_EntireScroll), fOptions.Has(kView_ChunkyScroll)}; }
    void SetScrollMode(ScrollMode mode);
    void SetNormalScroll() { SetScrollMode({}); }
    void SetChunkyScroll() { SetScrollMode({.chunky = true}); }
    void SetEntireScroll() { SetScrollMode({.entire = true}); }

    /// Whether a control asks its trackers for idle steps. Once set, it stays.
    bool GetStateFlag25() const { return fTracksIdle; }
    virtual void SetStateFlag25() { fTracksIdle = true; }

    // ---- Geometry (ViewGeometry explains the rectangles) ----

    IntRect GetBounds() const { return fGeometry.bounds; }
    std::int32_t GetBoundsWidth() const { return fGeometry.bounds.GetWidth(); }
    std::int32_t GetBoundsHeight() const { return fGeometry.bounds.GetHeight(); }
    IntRect GetExtent() const { return fGeometry.extent; }
    IntRect GetContentFrame() const { return fGeometry.contentFrame; }
    /// Where a child that is laid out with "frame_interior" goes. Here it is the content frame for every kind.
    virtual IntRect GetConvertedContentFrame(InteriorKind /*kind*/) const { return GetContentFrame(); }
    bool IsOutsideBounds(RealPoint point) const { return !GetBounds().Contains(FloorToIntPoint(point)); }
    bool IsBigCoordinates() const { return fGeometry.bigCoordinates; }
    bool IsSmallCoordinates() const { return !IsBigCoordinates(); }

    /// In the parent's coordinates.
    IntRect GetFrame() const { return fGeometry.GetFrame(); }
    void SetFrame(const IntRect& frame) { MoveBy(EdgeDeltas::Between(GetFrame(), frame)); }
    void SetSize(IntPoint size) { SetFrame(IntRect::At(fGeometry.location, size)); }
    /// Moves the frame's edges, and invalidates the old place and the new.
    void MoveBy(const EdgeDeltas& change);
    /// Fits the bounds to a changed frame, and the children to them. Override it to refit what the view holds: it runs
    /// whenever the view may have moved in its window, with zeros when only an ancestor changed or scrolled.
    virtual void AdjustBounds(const EdgeDeltas& change);

    ViewBinding GetBind() const { return fGeometry.binding; }
    void SetBind(ViewBinding binding) { fGeometry.binding = binding; }

    /// Also the view's natural size.
    virtual IntPoint GetMinimumSize() const { return {}; }
    virtual IntPoint GetMaximumSize() const { return {INT32_MAX, INT32_MAX}; }
    virtual IntPoint GetPreferredSize() const { return GetMinimumSize(); }

    /// On the axes that scroll. What was at the top-left corner stays there as far as the new frame allows.
    void SetContentFrame(const IntRect& content, Invalidate invalidate);
    /// The same, but the point `anchor` of the new content ends up at that fraction of the bounds.
    virtual void ZoomBounds(const IntRect& content, IntPoint anchor, RealPoint fraction, double (*round)(double),
                            Invalidate invalidate);

    // ---- Coordinates. Adding an offset converts outward ----

    /// To coordinates that begin at the content frame's corner.
    IntPoint GetFrameOffset() const { return -fGeometry.contentFrame.GetTopLeft(); }
    IntPoint GetParentOffset() const { return fGeometry.location - fGeometry.bounds.GetTopLeft(); }
    RealPoint GetParentOffsetReal() const { return RealPointFromInt(GetParentOffset()); }
    virtual IntPoint GetWindowOffset() const = 0;
    /// To the screen.
    IntPoint GetGlobalOffset() const;
    /// The port origin under which drawing is in local coordinates.
    IntPoint GetWindowOrigin() const { return -GetWindowOffset(); }

    IntPoint LocalToParentPoint(IntPoint point) const { return point + GetParentOffset(); }
    RealPoint LocalToParentReal(RealPoint point) const { return point + GetParentOffsetReal(); }
    IntRect LocalToParentRect(const IntRect& rect) const { return rect.OffsetBy(GetParentOffset()); }
    IntRect ParentToLocalRect(const IntRect& rect) const { return rect.OffsetBy(-GetParentOffset()); }
    IntRect LocalToWindowRect(const IntRect& rect) const { return rect.OffsetBy(GetWindowOffset()); }
    RealPoint WindowToLocalReal(RealPoint point) const { return point - RealPointFromInt(GetWindowOffset()); }
    IntPoint LocalToGlobalPoint(IntPoint point) const { return point + GetGlobalOffset(); }
    IntPoint GlobalToLocalPoint(IntPoint point) const { return point - GetGlobalOffset(); }
    RealPoint LocalToGlobal(RealPoint point) const { return point + RealPointFromInt(GetGlobalOffset()); }
    RealPoint GlobalToLocal(RealPoint point) const { return point - RealPointFromInt(GetGlobalOffset()); }
    [[nodiscard]] CRegion LocalToParentRegion(const CRegion& region) const {
        return region.OffsetBy(GetParentOffset());
    }
    [[nodiscard]] CRegion ParentToLocalRegion(const CRegion& region) const {
        return region.OffsetBy(-GetParentOffset());
    }
    [[nodiscard]] CRegion LocalToWindowRegion(const CRegion& region) const {
        return region.OffsetBy(GetWindowOffset());
    }
    [[nodiscard]] CRegion WindowToLocalRegion(const CRegion& region) const {
        return region.OffsetBy(-GetWindowOffset());
    }
    [[nodiscard]] CRegion OffsetRegionToFrame(const CRegion& region) const { return region.OffsetBy(GetFrameOffset()); }

    /// Device pixels to a unit of the view.
    double GetResolutionFactor() const;
    IntRect ScaleRectForBacking(const IntRect& rect) const;

    // ---- Scrolling ----

    bool IsXScrollable() const { return GetBind().Has(kBind_XScrollable); }
    bool IsYScrollable() const { return GetBind().Has(kBind_YScrollable); }
    /// From zero to the scroll range.
    IntPoint GetScrollPosition() const { return fGeometry.GetScrollPosition(); }
    std::int32_t GetScrollX() const { return GetScrollPosition().x; }
    std::int32_t GetScrollY() const { return GetScrollPosition().y; }
    IntPoint GetScrollRange() const { return fGeometry.GetScrollRange(); }
    std::int32_t GetScrollRangeX() const { return GetScrollRange().x; }
    std::int32_t GetScrollRangeY() const { return GetScrollRange().y; }
    [[nodiscard]] IntPoint ClampScrollPosition(IntPoint position) const {
        return fGeometry.ClampScrollPosition(position);
    }
    [[nodiscard]] RealPoint ClampScrollPositionReal(RealPoint position) const {
        return fGeometry.ClampScrollPositionReal(position);
    }

    /// Clamps and invalidates; copies no pixels and runs no scroll hook.
    void SetScrollPosition(IntPoint position);
    /// Paints before it returns. The distance is truncated, but not clamped.
    void ScrollBy(RealPoint distance, ScrollNotice notice, ScrollArea area = ScrollArea::Visible);
    void ScrollTo(IntPoint position, ScrollNotice notice, ScrollArea area = ScrollArea::Visible);
    /// Leaves a rectangle alone that is partly in sight.
    void RevealRect(const IntRect& rect, ScrollNotice notice, ScrollArea area = ScrollArea::Visible);
    void RevealRectEx(const IntRect& rect, RevealWhen when, ScrollNotice notice, ScrollArea area = ScrollArea::Visible);
    void RevealRectCentered(const IntRect& rect, ScrollNotice notice, ScrollArea area = ScrollArea::Visible);
    /// Has the nearest ancestor that scrolls on an axis where this view is cut off bring it into sight.
    void RevealSelf();

    // ---- Regions. "Own" ones leave out the visible children ----

    virtual CRegion GetContentRegion() const { return CRegion{GetBounds()}; }
    CRegion GetContentRegionLessChildren() const;
    /// What the ancestors' edges and the siblings in front leave of the content region.
    virtual CRegion GetVisibleRegion() const = 0;
    CRegion GetOwnVisibleRegion() const;
    /// Takes away the visible children in front of `stopChild`, or all of them.
    void SubtractChildren(CRegion& region, const CPane* stopChild = nullptr) const;
    /// Whether any of the content frame is in sight.
    bool IsFrameVisible() const;
    /// Tells the tree that visible regions may have changed. A pane with a native window clips that to its own.
    virtual void NotifyChildrenNative();

    // ---- Repainting. Invalidate... adds to the window's pending region, Update... draws what is pending, and
    // Redraw... with Repaint::Now draws whether pending or not. "Whole" includes a pane's border ----

    virtual void InvalidateWhole() { InvalidateVisible(); }
    void InvalidateVisible();
    void InvalidateVisibleRegion(const CRegion& region);
    // These two leave the children alone.
    void InvalidateAll();
    void InvalidateRegion(const CRegion& region);

    virtual void UpdateWholeNow(Repaint /*when*/ = Repaint::Now) { UpdateVisibleNow(); }
    virtual void UpdateVisibleNow();
    void UpdateOwnVisibleNow();

    virtual void RedrawWhole(Repaint when) { Redraw(when); }
    void Redraw(Repaint when);
    void RedrawRegion(const CRegion& region, Repaint when);
    void RedrawOwn(Repaint when);
    void RedrawOwnRegion(const CRegion& region, Repaint when);
    // These two keep to the content frame as well.
    void RedrawContent(Repaint when);
    void RedrawContentRegion(const CRegion& region, Repaint when);

    // These three take the local region as it is, even where it leaves the view.
    void InvalidateWindowRegion(const CRegion& region);
    void ValidateWindowRegion(const CRegion& region);
    void UpdateWindowRegionNow(const CRegion& region);

    // ---- The port. Only an attached view has one ----

    /// The window's; while the view is drawn, the port that it is drawn into.
    CSystemPort& GetPort() const;
    /// Makes the port's coordinates the local ones.
    void FocusPort() const;
    void FocusPortOnChild(const CPane& child) const;
    void ClipToVisible() const;
    void ClipToOwnVisible() const;
    void ClipToOwnContent() const;

    // The parent's, unless the view knows better; at the root white, and the interface fonts.
    virtual BackFill GetBackFill() const;
    virtual CFont GetViewFont() const;
    virtual CFont GetViewBoldFont() const;
    /// Makes the back fill the port's.
    void ApplyBackFill() const;

    // ---- Drawing, into a port that is focused and clipped. No pixel is drawn twice. While a tracker tracks the
    // view it gets each step instead, and calls back the form named beside it ----

    /// The children and then the view's own content (DrawTreeDirect).
    virtual void DrawTree(const CDrawArea& area);
    virtual void DrawTreeDirect(const CDrawArea& area);
    /// The view's own content, through the buffer if it has one (Draw).
    virtual void DrawContent(const CDrawArea& area);
    void Draw(const CDrawArea& area);
    void DrawParts(const CDrawArea& area);
    void DrawAll(const CDrawArea& area);      ///< (OnDraw)
    void DrawInside(const CDrawArea& area);   ///< (OnDrawInside)
    void DrawOutside(const CDrawArea& area);  ///< (OnDrawOutside)

    /// Must paint every pixel of the area. This and the next two erase it with the back fill.
    virtual void OnDraw(const CDrawArea& area) { Erase(area); }
    // With kView_DrawParts these come instead, for what lies inside and outside the content frame.
    virtual void OnDrawInside(const CDrawArea& area) { Erase(area); }
    virtual void OnDrawOutside(const CDrawArea& area) { Erase(area); }

    // ---- The mouse ----

    /// The deepest visible view at the point, whether or not it takes the mouse.
    virtual CView* HitTest(RealPoint point);
    /// Null where the window is not the framework's.
    static CView* ViewAtScreenPoint(RealPoint screenPoint);

    /// To the deepest view at the point that is visible and enabled, and accepts the mouse.
    void DispatchMouseMoved(const CEventInfo& event);
    // The same, but disabled views get these too. The port must be focused and clipped; so it is for the receiver.
    void DispatchMouseDown(const CMouseEventInfo& event);
    void DispatchMouseUp(const CMouseEventInfo& event);
    /// Treats a press of the primary button that fell elsewhere, and is still held, as if it had fallen on this view.
    void TakeOverPress(const CMouseEventInfo& event);
    // From this view upward, until one takes it. Both count lines.
    bool DispatchWheel(const CEventInfo& event, IntPoint amount);
    bool DispatchWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount);

    /// Settles the keyboard target, counts the click and calls the button's hook.
    virtual void OnMouseDown(const CMouseEventInfo& event);
    virtual void OnMouseUp(const CMouseEventInfo& event);
    /// Tracks a press until the pointer has moved so far on either axis (true) or the button is released (false).
    bool WaitMouse(const CMouseEventInfo& press, IntPoint thresholds);

    /// The view that last got OnMouseEnter and has not had OnMouseLeave since.
    static CView* GetMouseView();
    static void SetMouseView(CView& view, const CEventInfo& event);
    static void ClearMouseView();

    /// Makes the present press a first click: for one that lands on another item than the last did.
    void BreakClickSequence();
    void RestartClickCount(const CMouseEventInfo& event);
    static void ResetClickCount();

    /// Sets the cursor for the pointer's place; here the arrow.
    virtual void AdjustCursor(const CEventInfo& event);
    /// The same where a click opens a menu.
    virtual void AdjustMenuCursor(const CEventInfo& event);

    // ---- A drag, as a CViewTracker reports it. An answer of false ends the drag ----

    /// First; paired with TrackFinish.
    virtual void TrackBegin(CViewTracker&) {}
    /// At the press; when it agrees, paired with TrackEnd.
    virtual bool TrackStart(CViewTracker&) { return true; }
    /// The pointer or the modifier keys changed.
    virtual bool TrackStep1(CViewTracker&, bool /*moved*/, bool /*modifiersChanged*/) { return true; }
    // A key, a further button and idle time, for a tracker that asked for them.
    virtual bool TrackStep2(CViewTracker&, const CKeyboardMessage&) { return true; }
    virtual bool TrackStep3(CViewTracker&, const CMouseEventInfo&) { return true; }
    virtual bool TrackStep4(CViewTracker&, double /*time*/) { return true; }
    virtual void TrackEnd(CViewTracker&, bool /*cancelled*/) {}
    virtual void TrackFinish(CViewTracker&) {}

    // ---- Drag and drop ----

    /// The view that would take the drop. Only one that overrides this becomes a target; the others ask their parent.
    virtual CView* FindDropTarget(CDrop& drop);
    /// Asked of the target when the drag is over no target. With false, it gets one more FindDropTarget.
    virtual bool DropTargetQuery(CDrop&) { return true; }
    virtual void OnDragEnter(CDrop&) {}
    virtual void OnDragOver(CDrop&) {}
    virtual void OnDragLeave(CDrop&) {}
    virtual void OnDrop(CDrop&) {}

    static CView* GetDropTargetView();
    static void SetDropTargetView(CView* view);

    // ---- Tips ----

    void AddTip(const CStr& text, TipKind kind) { AddTipInRect(text, {}, kind); }
    void AddTipInRect(const CStr& text, const IntRect& rect, TipKind kind);
    /// The tip only keeps `extra`; layouts store the placement there.
    void AddTipEx(const CStr& text, TipKind kind, std::uint32_t extra);
    void PushTip(std::unique_ptr<CTip> tip);
    void DeleteTips();
    /// The newest of that kind, else the oldest of the fallback kind.
    CTip* FindTip(TipKind kind, TipKind fallbackKind = TipKind::None) const;

    // Show the tip that suits the view's state; without one, the parent's.
    virtual void ShowHoverTip(const CEventInfo& event);
    virtual void ShowStatusTip(const CEventInfo& event);
    /// What a tip without a rectangle covers.
    virtual IntRect GetTipRect(const CTip&) const { return GetBounds(); }
    // The text of a hover tip, and of a status tip, that has none of its own.
    virtual CStr GetTipText(const CTip&) { return {}; }
    virtual CStr OnStatusTip(const CTip&) { return {}; }

    // ---- The keyboard target. Tab goes depth first, parents before children, and only enters targetable views ----

    bool IsTargetable() const { return fTargetRole >= TargetRole::Target; }
    bool IsBullseye() const { return fTargetRole >= TargetRole::Bullseye; }
    bool IsTabStop() const { return fTargetRole == TargetRole::TabStop; }
    bool HasTargetRing() const { return fOptions.Has(kView_TargetRing); }
    void SetTargetFlags(TargetRole role);

    /// Whether Tab stops here just now.
    virtual bool IsActiveTabStop() const { return IsTabStop() && IsEngaged(); }
    /// Where the target goes when the window is shown.
    virtual CView* DefaultTabStop() { return FirstTabStop(); }
    CView* FirstTabStop();
    CView* LastTabStop();
    /// The stop beyond a child, or with null beyond this view itself. It wraps around at the root.
    CView* NextTabStop(const CPane* fromChild, TabDirection direction);
    /// Tab has arrived here.
    virtual bool TakeTabTarget(TabDirection direction);
    virtual bool TargetFirstTabStop(TabDirection direction);

protected:
    /// The content size counts only on axes that scroll.
    CView(CMessenger* supervisor, const IntRect& frame, ViewOptions options, ViewBinding binding, IntPoint contentSize,
          CObjID id);

    /// Handles Tab.
    bool DoKeyboard(const CKeyboardMessage& message) override;
    /// Makes the messenger's state follow the view's: a hidden or disabled view has no part in the keyboard target.
    void SyncMessengerState();
    /// How the view asks for the keyboard target.
    Force GetTargetForce() const { return IsSuppressSurrenders() ? Force::Yes : Force::No; }

    ViewGeometry& GetGeometry() { return fGeometry; }
    /// The rectangle whose centre a centred view follows.
    virtual IntRect GetCenteringRect() const = 0;
    virtual void UpdateExtent() { fGeometry.UpdateExtent(); }
    /// Empties the rectangles, and leaves the view hidden, disabled and without options.
    virtual void ResetGeometry();

    /// Once, when the whole tree and its native window exist: the place to find and fill other views.
    virtual void OnReady() {}

    // A change of state, the view's own or one inherited.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnRestored() {}
    virtual void OnMinimized() {}
    virtual void OnMaximized() {}

    // A scroll, in this order.
    /// This view or an ancestor is about to scroll.
    virtual void OnWillScroll(IntPoint /*delta*/) {}
    /// May change the region whose pixels move.
    virtual void AdjustScrollRegion(CRegion& /*region*/, IntPoint /*delta*/) {}
    /// Only with ScrollNotice::Notify.
    virtual void OnScrolled(const ScrollReport&) {}
    /// This view or an ancestor has scrolled. Answer true after invalidating something, to have it drawn at once.
    virtual bool OnDidScroll(IntPoint /*delta*/) { return false; }
    virtual void OnScrollDone(IntPoint /*delta*/) {}

    // The pointer, while no drag is tracked.
    virtual void OnMouseEnter(const CEventInfo&) {}
    /// Adjusts the cursor, shows the tips and calls OnMouseMoved.
    virtual void OnMouseWithin(const CEventInfo& event);
    virtual void OnMouseMoved(const CEventInfo&) {}
    virtual void OnMouseLeave() {}
    // True takes the event; otherwise the parent gets it.
    virtual bool OnWheel(const CEventInfo&, IntPoint /*amount*/) { return false; }
    virtual bool OnWheel2(const CEventInfo&, WheelAxis, std::int32_t /*amount*/) { return false; }

    // The buttons. A view that tracks the press gets no release.
    virtual void OnPrimaryDown(const CMouseEventInfo&) {}
    virtual void OnContextDown(const CMouseEventInfo&) {}
    virtual void OnTertiaryDown(const CMouseEventInfo&) {}
    virtual void OnBackwardDown(const CMouseEventInfo&) {}
    virtual void OnForwardDown(const CMouseEventInfo&) {}
    virtual void OnPrimaryUp(const CMouseEventInfo&) {}
    virtual void OnContextUp(const CMouseEventInfo&) {}
    virtual void OnTertiaryUp(const CMouseEventInfo&) {}
    virtual void OnBackwardUp(const CMouseEventInfo&) {}
    virtual void OnForwardUp(const CMouseEventInfo&) {}
    // A second or later click, before its ...Down (with kView_MultiOnMouseUp, its ...Up); true takes the place of that.
    virtual bool OnPrimaryMultiClick(const CMouseEventInfo&, std::uint32_t /*count*/) { return false; }
    virtual bool OnContextMultiClick(const CMouseEventInfo&, std::uint32_t /*count*/) { return false; }
    virtual bool OnTertiaryMultiClick(const CMouseEventInfo&, std::uint32_t /*count*/) { return false; }
    virtual bool OnBackwardMultiClick(const CMouseEventInfo&, std::uint32_t /*count*/) { return false; }
    virtual bool OnForwardMultiClick(const CMouseEventInfo&, std::uint32_t /*count*/) { return false; }

private:
    friend class CContext;
    friend class CPane;

    enum class SizeState { Normal, Minimized, Maximized };
    struct ButtonHooks;
    using Step = void (CView::*)();
    using DrawStep = void (CView::*)(const CDrawArea&);
    using PaneButtonStep = void (CPane::*)(const CMouseEventInfo&);
    using ButtonStep = void (CView::*)(const CMouseEventInfo&);

    void Own(std::unique_ptr<CPane> child);
    std::unique_ptr<CPane> Disown(const CPane& child);
    void Link(std::size_t index, CPane& child);
    void Unlink(CPane& child);
    /// For a walk whose steps may add and delete children.
    std::vector<WeakRef<CPane>> SnapshotChildren() const;
    void TellChildren(Step step);
    /// Stops when a step has deleted the view.
    void RunSteps(std::initializer_list<Step> steps);

    void PassShownDown();
    void PassEnabledDown();
    void PassActiveDown();
    void PassSizeStateDown();
    void AnnounceHidden();
    void InvalidateIfVisible();
    void InvalidateForActivation();
    void RefocusIfTarget();
    void LoseMouse();

    void BindToParent(const EdgeDeltas& change);
    void BindChildren(const EdgeDeltas& change);
    void OffsetFrame(const IntRect& oldContentFrame);

    void MoveContent(IntPoint delta);
    void ScrollPixels(IntPoint delta, ScrollArea area);
    void ScrollFurther(IntPoint delta, ScrollNotice notice, ScrollArea area);
    void NotifyWillScroll(IntPoint delta);
    bool NotifyDidScroll(IntPoint delta);

    CRegion GetShownContent() const;
    /// Null unless the running tracker tracks this view.
    CTracker* GetOwnTracker() const;
    void RedrawWith(DrawStep step, const CRegion& region, Repaint when);
    void DrawClipped(DrawStep step, CSystemPort& port, const CRegion& region);
    void DrawUnbuffered(const CDrawArea& area);
    void Erase(const CDrawArea& area) const;

    void CallButtonHook(ButtonStep ButtonHooks::*hook, const CMouseEventInfo& event,
                        std::optional<std::uint32_t> multipleClicks);
    void DispatchButton(const CMouseEventInfo& event, PaneButtonStep inChild, ButtonStep inSelf);
    bool SettleTargetForClick();

    CView* fParent = nullptr;
    CContext* fContext = nullptr;
    CSystemPort* fDrawingPort = nullptr;
    std::vector<CPane*> fChildren;                       // a pane enters this while it is still being constructed,
    std::vector<std::unique_ptr<CPane>> fOwnedChildren;  // and this once it is complete
    std::vector<std::unique_ptr<CTip>> fTips;            // the oldest first

    ViewGeometry fGeometry;
    ViewOptions fOptions;
    TargetRole fTargetRole;
    SizeState fSizeState = SizeState::Normal;
    bool fParentShown = false;
    bool fParentEnabled = false;
    bool fActive = false;
    bool fReady = false;
    bool fTracksIdle = false;
};

}  // namespace Orvix
