#pragma once

#include "core/geometry/insets.h"
#include "core/messages/value_message.h"
#include "core/process/executable.h"
#include "core/process/interface_hooks.h"
#include "core/text/str.h"
#include "windows/placement/window_placement.h"
#include "windows/views/context.h"
#include "windows/window/native_message.h"
#include "windows/window/window_style.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Orvix {

class CBlock;
class CButtonControl;
class CPane;
class CTracker;
class CViewBuildContext;
class CWinDragTarget;
class IDialogButton;
class INativeControl;
class IWindowMenuBar;

enum class AutoOpen { No, WithOwner };
enum class Shrink { No, ToFit };
enum class CenterOn { MainMonitor, Owner };

/// A native top-level window and the root of its views. Starting it opens and shows the native window, and stopping it
/// takes that down, with the views; the object can then be started again.
///
/// Whoever constructs it owns it, unless it has kWin_AutoDelete. A class that overrides OnStop or OnTakingDown calls
/// Close in its own destructor.
class CWindow : public CContext, public CExecutable, public IMouseWindow {
public:
    /// The owner, which may be null, becomes the supervisor.
    CWindow(CMessenger* owner, WindowKind kind, WindowFeatures features, const WindowPlacement& placement, CObjID id,
            AutoOpen autoOpen = AutoOpen::No);
    CWindow(CMessenger* owner, CViewBuildContext& context);
    /// For a class with a kind of its own, whatever the layout says.
    CWindow(CMessenger* owner, WindowKind kind, CViewBuildContext& context);
    ~CWindow() override;

    /// Null for a window that is not this framework's.
    static CWindow* FromHandle(HWND handle);
    static CWindow* FromHandleOrAncestor(HWND handle);

    // Life. Each of these may be repeated.

    /// Creates the native window, hidden.
    void Open();
    /// Destroys the views and the native window.
    void TakeDown();
    /// Stops, takes down, and lets go of the menu bar. Reports what goes wrong instead of throwing it.
    void Close() noexcept;

    // Each builds the views, unless the window is open already, and then starts the window.
    void LoadLayoutText(std::string_view text);
    void LoadLayoutBlock(const CBlock& text);
    void LoadLayoutResourceId(std::uint16_t id);
    void LoadLayoutResource(const char* name);

    // What it is.

    WindowKind GetKind() const { return fKind; }
    /// What the kind has made of the features that were asked for. None while the window is not open.
    WindowFeatures GetFeatures() const { return fOpen.style.fFeatures; }
    /// A palette or a toolbar.
    bool IsFloatingKind() const { return fKind == kWin_Palette || fKind == kWin_Toolbar; }
    /// An ordinary window takes the keyboard target when it is activated.
    bool IsOrdinaryKind() const { return !IsFloatingKind() && fKind != kWin_TopmostPalette; }
    bool IsModal() const { return fOpen.style.fModal; }
    /// For an open window, from its next showing.
    void SetModal(bool modal);

    /// Null while the window is not open.
    HWND GetWindowHandle() const final { return fOpen.handle; }
    HDC GetDeviceContext() const final { return fOpen.deviceContext; }
    /// The native owner; for an MDI document, the MDI client.
    HWND GetNativeParent() const { return fOpen.parent; }
    /// The native parent, when that is a framework window.
    CWindow* FindOwner() const { return FromHandle(fOpen.parent); }

    HWND PassUpRequest() const override;
    HWND PassUpQuery() const override;
    CMessenger* FindChildById(CObjID id) override;

    // Geometry. Global coordinates are the screen's or, for an MDI document, its MDI client's.

    IntPoint GetContentOrigin() const;
    IntRect GetClientFrame() const { return IntRect::At(GetContentOrigin(), GetClientSize()); }
    IntRect GetOuterFrame() const;
    IntRect GetOuterScreenRect() const;
    IntPoint GetClientSize() const { return CWindowPort::GetBounds().GetSize(); }
    IntPoint GetOuterSize() const { return GetOuterScreenRect().GetSize(); }
    /// How thick the native frame is on each side; no side is negative.
    Insets GetFrameInsets() const;
    IntPoint GetMinimumSize() const override;

    /// Of the monitor that holds most of the window, in screen coordinates.
    IntRect GetScreenWorkArea() const;
    // For an MDI document these two give its MDI client's area.
    IntRect GetWorkArea() const;
    IntRect GetMonitorWorkArea(std::uint32_t monitor) const;
    static constexpr Insets GetScreenMargins() { return Insets::Uniform(2); }
    /// The largest client frame that the work area has room for, as near to the present one as can be.
    IntRect FitClientToWorkArea() const;

    void SetClientFrame(const IntRect& frame);
    void SetOuterFrame(const IntRect& frame);
    void OffsetClientEdges(const EdgeDeltas& deltas);
    /// Does nothing unless both are positive.
    void SetClientSize(IntPoint size);
    void ResizeClientBy(IntPoint delta) { OffsetClientEdges({0, 0, delta.x, delta.y}); }
    void MoveClientTo(IntPoint origin);
    void MoveOuterTo(IntPoint origin);
    void MoveWindowBy(IntPoint delta) { MoveClientTo(GetContentOrigin() + delta); }
    /// To between the minimum and the maximum size.
    void ConstrainSize();
    void KeepOnScreen(Shrink shrink);
    void Center(CenterOn area);
    /// The fractions of the free room that are left of and above the window.
    void PlaceProportionally(RealPoint fractions);

    void ShowMaximized() { ShowUnzoomed(SW_MAXIMIZE); }
    void ShowMinimized() { ShowUnzoomed(SW_SHOWMINIMIZED); }
    void ShowNormal() { ShowUnzoomed(SW_SHOWNORMAL); }
    /// Whether the client area covers its whole monitor, by the framework's doing and not the system's.
    bool IsZoomed() const { return fOpen.zoom.has_value(); }
    void Zoom();
    void Unzoom();
    void ToggleZoom();

    // A gesture that sizes or moves the window. Its beginning, its steps and its end go up the chain as the values
    // kMessage_WindowResize and kMessage_WindowMove.

    bool IsSizing() const { return fOpen.sizing; }
    bool IsMoving() const { return fOpen.moving; }
    void SetSizing(bool sizing);
    void SetMoving(bool moving);

    // The placement is applied when the window opens, and saved when it is hidden.

    const WindowPlacement& GetPlacement() const { return fPlacement; }
    void SetPlacement(const WindowPlacement& placement) { fPlacement = placement; }
    /// The client frame that the placement's size and position ask for.
    IntRect GetDefaultFrame() const;
    void ApplyPlacement();
    void SavePlacement();

    // Showing and activation.

    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void Activate() override;
    void Deactivate() override;
    /// Shows, brings to the front, enables and activates.
    void Select();
    /// Activates, and takes the keyboard target.
    void ActivateWindow();
    /// The first showing, which gives the target to the default tab stop.
    virtual void ShowAndSelect();

    // The keyboard.

    /// Sends a native key message, the window's own or a control's, to the tracker or the target. True when taken.
    /// The character of a key-down that was taken is swallowed.
    static bool DispatchKeyMessage(const NativeMessage& message);
    /// A key has gone to a native control instead: the next one is no repeat, and no character is to be swallowed.
    static void ResetKeyRepeat();

    // Whether mnemonics are underlined, and whether the focus is marked.
    bool ShowsKeyboardCues() const { return ShowsCues(UISF_HIDEACCEL); }
    bool ShowsFocusCues() const { return ShowsCues(UISF_HIDEFOCUS); }
    void SetKeyboardCues(bool show);
    void SetFocusCues(bool show) { SetCues(UISF_HIDEFOCUS, show); }

    void AddHotKeyPane(CPane& pane) { fOpen.hotKeyPanes.push_back(&pane); }
    void RemoveHotKeyPane(CPane& pane) { std::erase(fOpen.hotKeyPanes, &pane); }
    /// Works only while the keyboard cues show.
    bool DispatchHotKey(const CKeyboardMessage& message);
    /// The same for a key typed elsewhere, which only a floating window that can be used just now takes.
    bool TakeKeyAsFloater(const CKeyboardMessage& message);
    bool PassKeyToOwnedFloaters(const CKeyboardMessage& message);

    // The push buttons. The three getters pass over a button that is hidden, disabled or inactive.

    void AddButton(IDialogButton& button);
    void RemoveButton(IDialogButton& button);
    CButtonControl* GetDefaultButton();
    virtual CButtonControl* GetCancelButton();
    /// The button that has the target, unless it is the cancel button; else the default button.
    CButtonControl* GetEnterButton();
    void SetDefaultButton(IDialogButton* button);
    void SetCancelButton(IDialogButton* button);
    /// Null gives the look to the button that Return would press.
    void UpdateDefaultLook(IDialogButton* button);
    void RefreshDefaultLook() { UpdateDefaultLook(nullptr); }
    /// Exchanges their places, not their roles.
    void SwapDefaultAndCancel();

    // What else belongs to the window. All of it is borrowed.

    /// For every pane with a native window of its own, of which an MDI client's is one.
    void AddMDIPane(INativeControl& control) { fOpen.nativeControls.push_back(&control); }
    void RemoveMDIPane(INativeControl& control) { std::erase(fOpen.nativeControls, &control); }

    /// The tracker that runs in this window, or null. It is cancelled when the window is taken down.
    CTracker* GetTracker() const { return fTracker; }
    void SetTracker(CTracker* tracker) { fTracker = tracker; }

    void SetMenuBar(IWindowMenuBar* menuBar);
    IWindowMenuBar* RemoveMenuBar();
    void RedrawMenuBar();

    // The frame.

    /// As it is shown; empty while the window is not open.
    CStr GetTitle() const;
    /// Takes localisable text.
    void SetTitle(const CStr& title);
    // These two give the previous icon.
    HICON SetBigIcon(HICON icon) { return SetIcon(ICON_BIG, icon); }
    HICON SetSmallIcon(HICON icon) { return SetIcon(ICON_SMALL, icon); }
    /// The help text of the view under the pointer, for a window that has a place to show it.
    virtual void SetStatusText(const CStr& /*text*/, CView& /*view*/) {}
    bool AcceptsDroppedFiles() const { return GetFeatures().Has(kWin_DropFiles); }
    /// What the system's drag and drop calls while the native window exists; null otherwise.
    CWinDragTarget* GetDropTarget() const { return fDropTarget; }
    void SetAcceptsDroppedFiles(bool accepts);

    // Drawing.

    /// Whether the window draws all of itself, at once whenever its size changes, and leaves its views undrawn.
    bool IsDrawnWhole() const { return fOpen.drawnWhole; }
    void SetDrawnWhole(bool drawnWhole);
    void DrawTreeDirect(const CDrawArea& area) override;
    BackFill GetBackFill() const override;

    // These keep the system's update regions, the window's and its native children's, in step with the pending one.
    CRegion GetUpdateRegion() const override;
    void AddToUpdateRegion(const CRegion& windowRegion) override;
    void RemoveFromUpdateRegion(const CRegion& windowRegion) override;

    // The mouse, as the process routes it.

    MouseState GetMouseState() const final;
    bool ContentContainsScreenPoint(IntPoint point) const final;
    void OnRoutedMouseMove(const CEventInfo& event) final;

    /// For the window procedure. An override passes on what it does not take.
    virtual LRESULT DispatchWindowMessage(const NativeMessage& message);

protected:
    /// The native window exists: a window that makes its views in code does so now.
    virtual void OnOpened() {}
    /// The window is hidden, and its views are about to be deleted.
    virtual void OnTakingDown() {}
    /// The client window of an MDI frame that has one.
    virtual HWND GetMDIClient() const { return nullptr; }

    void OnStart() override;
    void OnStop() override { TakeDown(); }
    void OnIdle() override;
    void OnChange() override;

    /// Takes the close box, which asks the window to stop.
    bool DoCommand(const CCommandMessage& message) override;
    bool DoKeyboard(const CKeyboardMessage& message) override;
    void OnTargetLost() override { RefreshDefaultLook(); }
    void OnTargetChangedB() override;

    void OnShown() override { RefreshDefaultLook(); }
    void OnEnabled() override { NotifyMenuBar(); }
    void OnDisabled() override { NotifyMenuBar(); }
    void OnActivated() override { NotifyMenuBar(); }
    void OnDeactivated() override { NotifyMenuBar(); }

private:
    friend class CMessageDispatch;

    struct Zooming {
        IntRect savedFrame;
        bool tookFullScreen = false;
    };

    /// All that ends with the native window.
    struct OpenState {
        HWND handle = nullptr;
        HWND parent = nullptr;
        HDC deviceContext = nullptr;
        WindowStyle style;
        /// As last measured: a minimised window has nothing to measure.
        mutable Insets frameInsets;
        std::vector<CPane*> hotKeyPanes;
        std::vector<IDialogButton*> buttons;
        std::vector<INativeControl*> nativeControls;
        std::optional<Zooming> zoom;
        std::optional<int> pendingShowCommand;
        bool drawnWhole = false;
        bool sizing = false;
        bool moving = false;
        bool inSizeMoveLoop = false;
        bool countedAsModal = false;
        bool blocksOwner = false;
        bool disabledOwner = false;
        bool hiddenBySuspension = false;
        bool deactivatedBySuspension = false;
        bool takingDown = false;
    };

    /// Stops when a step has deleted the window, as any that reaches a view or a supervisor may.
    template <class... Steps>
    void WhileAlive(Steps... steps) {
        const WeakRef self{this};
        (..., (self ? void(steps()) : void()));
    }

    template <class... Steps>
    void TakeDownOnFailure(Steps... steps);

    void CreateNativeWindow();
    void CreateNative(const WindowStyle& style);
    HWND FindNativeParent() const;
    void AddSizeBox();
    void MakeFirstAppearance();
    void Dismantle() noexcept;
    void DestroyNative() noexcept;
    INativeControl* FindNativeControl(HWND handle) const;

    using Generation = std::function<CView*(CViewBuildContext&)>;
    void LoadLayout(const Generation& generate);
    void BuildViews(const Generation& generate);

    bool IsMDIDocument() const { return fKind == kWin_MDIDocument; }
    IntRect GetMDIClientArea() const;
    void MoveNative(const IntRect& outerFrame);
    void FinishReframing();
    void SyncToClientArea();
    void ShowUnzoomed(int command);
    void SetGesture(bool& running, CObjID id, bool run);
    void ReportGestureStep(bool& running, CObjID id);
    void ReportGesture(CObjID id, std::initializer_list<ChangeKind> kinds);

    void ShowNative();
    int GetShowCommand() const;
    void HideNative();
    void BringToTop();
    void TargetDefaultTabStop();
    void BeginModality();
    void EndModality();
    void DisableOwner();
    void RestoreOwner();

    void ResumeTarget();
    void DrawFrameActive(bool active);
    void BroadcastActivation(HWND previous);
    void BroadcastDeactivation(HWND next);
    void SetFamilyActive(bool active, HWND except);
    bool IsFloatingOver(HWND owner) const;
    void EnableOwnedFloaters(bool enable);

    bool TakeWindowKey(const CKeyboardMessage& message);
    bool IsCloseShortcut(const CKeyboardMessage& message) const;
    void SendCloseBox();
    bool ShowsCues(WORD hidingFlag) const;
    void SetCues(WORD hidingFlag, bool show);

    HICON SetIcon(WPARAM which, HICON icon);
    void NotifyMenuBar();
    void Paint();
    void RedrawWithFrame(UINT children);

    const WindowKind fKind;
    WindowFeatures fRequestedFeatures;
    WindowPlacement fPlacement;
    CStr fTitle;
    IWindowMenuBar* fMenuBar = nullptr;
    CTracker* fTracker = nullptr;
    /// Holds a reference of its own, while the native window exists.
    CWinDragTarget* fDropTarget = nullptr;
    OpenState fOpen;
};

}  // namespace Orvix
