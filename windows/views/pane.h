#pragma once

#include "core/messages/value_message.h"
#include "windows/views/view.h"

namespace Orvix {

class CBorder;
class CViewBuildContext;

/// The base of every control and container: a view with a parent, perhaps a border around its bounds, and perhaps a
/// hot key. Make one with the parent's Add, and end it with the parent's DeleteChild.
///
/// A pane is attached from the start of its construction, so the constructor of a subclass has a window and a port.
class CPane : public CView {
public:
    CPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id = {});
    CPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, IntPoint contentSize,
          CObjID id);
    /// Reads everything from the layout.
    CPane(CView& parent, const CViewBuildContext& context);
    // For a subclass that reads the layout with defaults of its own. These read only the tips.
    CPane(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
          ViewBinding binding, CObjID id);
    CPane(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
          ViewBinding binding, IntPoint contentSize, CObjID id);
    ~CPane() override;

    /// What CPaneBuilder calls before the layout is solved. A class with a natural size declares its own, which fills
    /// in the width and height that the layout left out and then calls its base's; this one adds the cushions.
    /// The root's port measures texts.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    std::size_t GetIndexInParent() const;
    IntPoint GetWindowOffset() const override;

    // ---- The keyboard ----

    bool HasHotKeyId() const { return fHotKey != 0; }
    char32_t GetHotKeyId() const { return fHotKey; }
    /// The character that, typed with Alt, makes the window call TakeTarget. Zero is none.
    void SetHotKeyId(char32_t character);
    /// The answer to the hot key. False when the pane cannot be used just now, or the target would not let go.
    virtual bool TakeTarget();
    using CMessenger::TakeTarget;

    // ---- Changing the pane's value by dragging over its label ----

    virtual bool CanScrub() const { return false; }
    /// The phase is GestureBegan, GestureChanged or GestureEnded; the distance is horizontal, since the last step.
    virtual void Scrub(const CEventInfo&, ChangeKind /*phase*/, std::int32_t /*distance*/) {}

    // ---- The border. "Frame" names its area, "outer" that and the interior, "parent clip" all that the parent and
    // the siblings in front leave to this pane ----

    /// Null removes it. A pane with kView_TargetRing needs the place for its ring.
    void SetFrameObject(std::unique_ptr<CBorder> border, Repaint when = Repaint::Later);

    CRegion GetContentRegion() const override;
    CRegion GetOuterRegion() const;
    CRegion GetFrameObjectRegion() const;
    CRegion GetParentClipRegion() const;
    CRegion GetVisibleRegion() const override;
    CRegion GetOuterVisibleRegion() const;
    CRegion GetFrameVisibleRegion() const;

    void FocusPortOnParent() const;
    void ClipToOuterVisible() const;
    void ClipToFrameVisible() const;

    // ---- Repainting. None of these does anything while the pane is not visible ----

    void InvalidateWhole() override { InvalidateOuterVisible(); }
    void InvalidateParentClip();
    void InvalidateParentClipRegion(const CRegion& region);
    void InvalidateOuterVisible() { RedrawOuter(Repaint::Later); }
    void InvalidateOuterVisibleRegion(const CRegion& region) { RedrawOuterRegion(region, Repaint::Later); }
    void InvalidateFrameVisible() { RedrawFrame(Repaint::Later); }
    void InvalidateFrameVisibleRegion(const CRegion& region) { RedrawFrameRegion(region, Repaint::Later); }

    void UpdateWholeNow(Repaint /*when*/ = Repaint::Now) override { UpdateOuterVisibleNow(); }
    void UpdateParentClipNow();
    void UpdateOuterVisibleNow();
    void UpdateFrameVisibleNow();

    void RedrawWhole(Repaint when) override { RedrawOuter(when); }
    void RedrawOuter(Repaint when) { RedrawOuterRegion(GetOuterRegion(), when); }
    void RedrawOuterRegion(const CRegion& region, Repaint when);
    void RedrawFrame(Repaint when) { RedrawFrameRegion(GetOuterRegion(), when); }
    void RedrawFrameRegion(const CRegion& region, Repaint when);

    // ---- Drawing ----

    // The interior's tree and then the border, and the border alone. A tracker gets these instead, and calls back
    // the ...Direct forms.
    void DrawPane(const CDrawArea& area);
    void DrawFrame(const CDrawArea& area);
    void DrawPaneDirect(const CDrawArea& area);
    void DrawFrameDirect(const CDrawArea& area);

    /// A pane that does not paint is transparent.
    void OnDraw(const CDrawArea& area) override { DrawUnderlay(area); }
    /// Has the parent, if there is one, draw its own content in the area.
    void DrawUnderlay(const CDrawArea& area);
    void DrawParentBeneath(const CDrawArea& area) { DrawBeneath(*GetParentView(), area); }
    void DrawRootBeneath(const CDrawArea& area);

    // ---- The mouse, at a point of the outer region ----

    CView* HitTest(RealPoint point) override;
    void MouseMovedInPane(const CEventInfo& event);
    void MouseDownInPane(const CMouseEventInfo& event);
    void MouseUpInPane(const CMouseEventInfo& event);

protected:
    /// Passes up kMessage_DisposePane, deletes the children and the border, and leaves the parent. The destructor does
    /// this; that of a subclass calls it first when the children must go before its own members. It may be repeated.
    void Close() noexcept;

    IntRect GetCenteringRect() const override;

    // The mouse on the border.
    virtual void OnFrameMouseMoved(const CEventInfo&) {}
    virtual void OnFrameMouseDown(const CMouseEventInfo&) {}
    virtual void OnFrameMouseUp(const CMouseEventInfo&) {}

    // These show and remove the target ring, so an override calls them.
    void OnTargetGained() override;
    void OnTargetLost() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class CView;

    void AttachToParent(CView& parent);
    void DetachFromParent();
    void InheritFromParent();
    void SyncSubtree();
    void ListHotKey(bool listed);
    void ShowTargetRing(bool shown);

    /// The outer region in the parent's coordinates.
    CRegion GetCoveredRegion() const;
    void DrawBeneath(CView& ancestor, const CDrawArea& area);

    bool Covers(RealPoint pointInParent) const;
    bool IsInInterior(RealPoint point) const;
    void ButtonInPane(const CMouseEventInfo& event, ButtonStep inInterior, PaneButtonStep onBorder);

    std::unique_ptr<CBorder> fBorder;
    char32_t fHotKey = 0;
    bool fClosed = false;
};

}  // namespace Orvix
