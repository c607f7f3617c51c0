#pragma once

#include "core/base/numbers.h"
#include "windows/window/window.h"

namespace Orvix {

/// Whether what closing pop-ups have uncovered is drawn before the call returns.
enum class UpdateWindows { No, Yes };

/// A window without a caption that a control opens beside itself for one gesture or one choice. The control owns it,
/// and may open it again and again. Return, Escape and a click elsewhere close it; however it closes, it passes up the
/// command kMessage_PopupClosed.
class CPopup : public CWindow {
public:
    using Rounding = double (*)(double);

    /// The owner view, which may be null, becomes the supervisor.
    CPopup(CView* ownerView, WindowFeatures features, const WindowPlacement& placement, CObjID id);
    CPopup(CMessenger* owner, CViewBuildContext& context);
    ~CPopup() override;

    /// The screen point ends up at those fractions of the size, as far as the work area allows. Does nothing to a
    /// pop-up that is open.
    void OpenAt(IntPoint point, RealPoint fractions, Rounding round = RoundHalfAwayFromZero);
    /// Takes over the press that opened the pop-up, whose point is in screen coordinates, until its release. True when
    /// that took longer than a click does: the gesture is complete, and the caller closes the pop-up.
    bool TrackOpeningPress(const CMouseEventInfo& press);
    /// OpenAt, and then TrackOpeningPress.
    bool PopUp(const CMouseEventInfo& press, IntPoint point, RealPoint fractions,
               Rounding round = RoundHalfAwayFromZero);

    void ShowAndSelect() override;

    // All open pop-ups. These go from the newest to the oldest, and answer whether there was any to act on.

    static bool AnyOpen();
    static bool IsOwnedByOpenPopup(const CView* view);
    /// They stay open.
    static bool HideAll();
    /// They close after the present step of the loop.
    static bool RequestStopAll();
    static bool CloseAll(UpdateWindows update) { return CloseNewerPopups(nullptr, update); }
    // These two close all when given a window that is no open pop-up.
    static bool CloseNewerPopups(const CWindow* kept, UpdateWindows update);
    static bool ClosePopupsThrough(const CWindow* last, UpdateWindows update);

    /// Closes the pop-ups that a button press in that window, or with null in a foreign one, lies outside of. False
    /// swallows the press.
    static bool FilterClick(const CWindow* window, IntPoint screenPoint);

protected:
    /// Of the client area.
    virtual IntPoint GetPopupSize() const;
    /// With false, a press outside closes only this pop-up, and does nothing else.
    virtual bool AllowsOutsideClick(IntPoint /*screenPoint*/) const { return true; }
    /// The view that takes over the opening press; null for none.
    virtual CView* GetPressTarget(const CMouseEventInfo& /*press*/) { return this; }

    void OnStart() override;
    void OnStop() override;
    bool DoKeyboard(const CKeyboardMessage& message) override;
    /// Tracks the press with the pop-up's own Track... hooks.
    void OnPrimaryDown(const CMouseEventInfo& event) override;

private:
    const WeakRef<CView> fOwnerView;
};

}  // namespace Orvix
