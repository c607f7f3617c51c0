#pragma once

#include "drawing/ports/window_port.h"
#include "windows/views/view.h"

namespace Orvix {

/// The root of a view tree, and the port of its native window, which a subclass supplies. It collects what the views
/// invalidate in one pending region, in window coordinates, which stays empty while the root is not visible.
///
/// A new root counts as hidden and disabled until the subclass calls SetParentShown and SetParentEnabled.
class CContext : public CView, public CWindowPort {
public:
    ~CContext() override;

    // Names that a view and a port share mean the view's.
    using CView::Draw;
    using CView::GetBackFill;
    using CView::GetBounds;

    IntPoint GetWindowOffset() const override { return GetParentOffset(); }
    CRegion GetVisibleRegion() const override;
    /// Focuses the port on the root, and clips it to the visible region.
    void FocusVisible();

    virtual CRegion GetUpdateRegion() const;
    virtual void AddToUpdateRegion(const CRegion& windowRegion);
    virtual void RemoveFromUpdateRegion(const CRegion& windowRegion);
    /// Draws what is pending inside the region.
    virtual void UpdateNow(const CRegion& windowRegion);
    /// Leaves nothing pending.
    void UpdateVisibleNow() override;
    /// With Repaint::Later it only invalidates.
    void UpdateWholeNow(Repaint when = Repaint::Now) override;

    void CaptureMouse();
    void ReleaseMouse();

protected:
    /// The frame's corner becomes the window offset of the root.
    CContext(CMessenger* supervisor, const IntRect& frame, ViewOptions options, CObjID id);

    IntRect GetCenteringRect() const override { return CWindowPort::GetBounds(); }
    void ResetGeometry() override;

private:
    void ChangeUpdateRegion(const CRegion& windowRegion, CRegion::Operation* operation);

    CRegion fUpdateRegion;
};

/// A CPortState for a call that may delete the window, as any that handles input may.
class [[nodiscard]] CContextState {
public:
    explicit CContextState(CContext& context) : fContext(&context), fSaved(context.SaveOriginAndClip()) {}
    CContextState(const CContextState&) = delete;
    CContextState& operator=(const CContextState&) = delete;
    ~CContextState() {
        if (fContext) fContext->RestoreOriginAndClip(fSaved);
    }

private:
    const WeakRef<CContext> fContext;
    const CGraphicsPort::OriginAndClip fSaved;
};

}  // namespace Orvix
