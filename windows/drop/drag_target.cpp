/*
 * Translates the system's drag calls into calls on views. DragEnter, DragOver and Drop each store
 * the step's input, build a CDrop from it, look for the view under the pointer, notify the views
 * concerned and answer with the effect that the drop ends up with. The view that is the current
 * target is kept by CView, not here, so it carries over from one step to the next and between
 * windows. DragLeave and Drop finish with EndDrag, and Detach does so too if data is still held.
 */
#include "windows/drop/drag_target.h"

#include "core/errors/guard.h"
#include "windows/desktop/desktop.h"
#include "windows/drop/drop.h"
#include "windows/window/window.h"

#include <utility>

namespace Orvix {
namespace {

// The shell's object that draws the drag image.
constexpr CLSID kDragImageHelperClass{0x4657278A, 0x411B, 0x11D2, {0x83, 0x9A, 0x00, 0xC0, 0x4F, 0xD9, 0x18, 0xD0}};
constexpr IID kDropTargetHelperInterface{0x4657278B, 0x411B, 0x11D2, {0x83, 0x9A, 0x00, 0xC0, 0x4F, 0xD9, 0x18, 0xD0}};

IntPoint PointOf(POINTL point) {
    return {point.x, point.y};
}

POINT NativePointOf(IntPoint point) {
    return {point.x, point.y};
}

/// The point in the window's global coordinates: the screen's, or an MDI document's client's.
RealPoint ScreenToGlobal(const CWindow& window, IntPoint screenPoint) {
    POINT point = NativePointOf(screenPoint);
    // An MDI document's global coordinates are those of its native parent, so the screen point is
    // mapped into that window. For other kinds the point stays as it is.
    if (window.GetKind() == kWin_MDIDocument) ::MapWindowPoints(HWND_DESKTOP, window.GetNativeParent(), &point, 1);
    return RealPointFromInt({point.x, point.y});
}

}  // namespace

// The count starts at 1, which is the creator's own reference. Without a native window the target
// stays unregistered, and without the shell's helper drops still work but have no drag image.
CWinDragTarget::CWinDragTarget(CWindow& window) : fWindow(&window) {
    const HWND handle = window.GetWindowHandle();
    if (!handle) return;
    void* helper = nullptr;
    if (SUCCEEDED(::CoCreateInstance(kDragImageHelperClass, nullptr, CLSCTX_INPROC_SERVER, kDropTargetHelperInterface,
                                     &helper))) {
        fImageHelper = static_cast<IDropTargetHelper*>(helper);
    }
    // The handle is remembered only on success, so that Detach revokes nothing that was never
    // registered.
    if (SUCCEEDED(::RegisterDragDrop(handle, this))) fRegisteredHandle = handle;
}

CWinDragTarget::~CWinDragTarget() {
    Detach();
}

// May be called repeatedly, as each member is cleared once it is dealt with. RevokeDragDrop gives
// back the system's reference, and fWindow is written after it, so the caller must still hold a
// reference of its own.
void CWinDragTarget::Detach() noexcept {
    if (fData) EndDrag();
    if (fImageHelper) std::exchange(fImageHelper, nullptr)->Release();
    if (fRegisteredHandle) ::RevokeDragDrop(std::exchange(fRegisteredHandle, nullptr));
    fWindow = nullptr;
}

// ---- IUnknown ----

HRESULT CWinDragTarget::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    if (::IsEqualIID(id, IID_IUnknown) || ::IsEqualIID(id, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        // The pointer handed out carries a reference, which the caller has to release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CWinDragTarget::AddRef() {
    return ++fReferences;
}

ULONG CWinDragTarget::Release() {
    // The count is copied first because no member may be read after the deletion.
    const ULONG left = --fReferences;
    if (left == 0) delete this;
    return left;
}

// ---- The steps of a drag ----

HRESULT CWinDragTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    const DWORD answer = RunGuarded(DWORD{DROPEFFECT_NONE}, [&] {
        // Data still held from an earlier drag is let go before the new data replaces it.
        if (fData) fData->Release();
        fData = data;
        if (fData) fData->AddRef();
        // On the way in, the effect holds what the source allows; on the way out, it holds the
        // answer. A null pointer counts as nothing allowed.
        Store(keyState, point, effect ? *effect : DROPEFFECT_NONE);
        if (!fWindow) return DWORD{DROPEFFECT_NONE};
        TheDesktop().SetDragWindow(fWindow);
        Candidate candidate = FindCandidate(Step::Enter);
        MoveTo(candidate);
        return Answer(candidate);
    });
    if (effect) *effect = answer;
    return S_OK;
}

HRESULT CWinDragTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
    const DWORD answer = RunGuarded(DWORD{DROPEFFECT_NONE}, [&] {
        Store(keyState, point, effect ? *effect : DROPEFFECT_NONE);
        if (!fWindow) return DWORD{DROPEFFECT_NONE};
        Candidate candidate = FindCandidate(Step::Over);
        // A target that the pointer has left may want to keep the drag, or name another view for it.
        CView* const previous = candidate.previous.Get();
        // Asked only when the pointer is over no taker and the previous view is in this window. If
        // DropTargetQuery gives true, the view stays null and MoveTo sends the leave; if false,
        // the previous view's FindDropTarget chooses.
        if (previous && !candidate.view && previous->GetWindow() == fWindow &&
            !previous->DropTargetQuery(*candidate.drop)) {
            // Starts again from the keys, in case DropTargetQuery changed the effect.
            candidate.drop->SetEffectFromKeys(DropEffect::None);
            candidate.view = previous->FindDropTarget(*candidate.drop);
        }
        MoveTo(candidate);
        return Answer(candidate);
    });
    if (effect) *effect = answer;
    return S_OK;
}

HRESULT CWinDragTarget::DragLeave() {
    RunGuarded([&] {
        if (fImageHelper) fImageHelper->DragLeave();
        CView* const current = CView::GetDropTargetView();
        // The current target may by now belong to another window, whose view must not be told to
        // leave.
        if (fWindow && current && current->GetWindow() == fWindow) {
            // This step brings no input, so the drop is made from what the last one stored.
            CDrop drop{fData, fKeyState, fPoint, fEffect};
            CView::SetDropTargetView(nullptr);
            current->OnDragLeave(drop);
        }
    });
    // Outside the guarded part, so that the data is let go even when a view throws.
    EndDrag();
    return S_OK;
}

HRESULT CWinDragTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    const DWORD answer = RunGuarded(DWORD{DROPEFFECT_NONE}, [&] {
        // The data of the drop is the one that the system hands over now; the one of DragEnter is let go below.
        IDataObject* const entered = std::exchange(fData, data);
        if (fData) fData->AddRef();
        // The new reference was taken first, so if both are the same object its count cannot reach
        // zero in between.
        if (entered) entered->Release();
        Store(keyState, point, effect ? *effect : DROPEFFECT_NONE);
        if (!fWindow) return DWORD{DROPEFFECT_NONE};
        Candidate candidate = FindCandidate(Step::Drop);
        // The drag ends here: no later drag is to tell this view that it has left.
        CView::SetDropTargetView(nullptr);
        // MoveTo is not used here: the view gets OnDrop without another OnDragOver, and no leave
        // follows.
        if (CView* const view = candidate.view.Get()) {
            view->OnDrop(*candidate.drop);
        } else {
            candidate.drop->SetEffect(DropEffect::None);
        }
        return Answer(candidate);
    });
    if (effect) *effect = answer;
    EndDrag();
    return S_OK;
}

// ---- Steps ----

void CWinDragTarget::Store(DWORD keyState, POINTL point, DWORD effect) {
    fKeyState = keyState;
    fPoint = PointOf(point);
    fEffect = effect;
}

void CWinDragTarget::EndDrag() noexcept {
    // Does not create the desktop just to clear its drag window.
    if (CDesktop* const desktop = CDesktop::Get(IfMissing::GiveNull)) desktop->SetDragWindow(nullptr);
    if (fData) std::exchange(fData, nullptr)->Release();
    fKeyState = 0;
    fPoint = {};
    fEffect = DROPEFFECT_NONE;
}

// Needs a window, which the callers check first. The previous target is noted here, before MoveTo
// replaces it, and the helper is told of the step before any view is asked.
CWinDragTarget::Candidate CWinDragTarget::FindCandidate(Step step) {
    Candidate candidate;
    candidate.drop = std::make_unique<CDrop>(fData, fKeyState, fPoint, fEffect);
    candidate.previous = CView::GetDropTargetView();
    if (fImageHelper) {
        POINT point = NativePointOf(fPoint);
        switch (step) {
            case Step::Enter: fImageHelper->DragEnter(fWindow->GetWindowHandle(), fData, &point, fEffect); break;
            case Step::Over: fImageHelper->DragOver(&point, fEffect); break;
            case Step::Drop: fImageHelper->Drop(fData, &point, fEffect); break;
        }
    }
    // Gives the views a default to start from: with moving allowed and no key held, this is Move.
    candidate.drop->SetEffectFromKeys(DropEffect::None);
    candidate.view = FindDropView(*candidate.drop);
    return candidate;
}

CView* CWinDragTarget::FindDropView(CDrop& drop) const {
    // The point goes from screen to global to the window's local coordinates before the hit test.
    CView* const view = fWindow->HitTest(fWindow->GlobalToLocal(ScreenToGlobal(*fWindow, fPoint)));
    return view ? view->FindDropTarget(drop) : nullptr;
}

// Going from view A to view B calls A's OnDragLeave, then B's OnDragEnter and OnDragOver; staying
// on B calls only OnDragOver. The views are held weakly and tested again before each call, because
// a handler may delete them.
void CWinDragTarget::MoveTo(Candidate& candidate) {
    CDrop& drop = *candidate.drop;
    const WeakRef<CView>& view = candidate.view;
    // Noted before the handlers run: if the view is deleted by one of them, the effect it chose
    // still stands.
    const bool found = view.Get() != nullptr;
    CView::SetDropTargetView(view.Get());
    if (view.Get() != candidate.previous.Get()) {
        if (CView* const previous = candidate.previous.Get()) previous->OnDragLeave(drop);
        if (view) view->OnDragEnter(drop);
    }
    if (view) view->OnDragOver(drop);
    if (!found) drop.SetEffect(DropEffect::None);
}

DWORD CWinDragTarget::Answer(const Candidate& candidate) {
    // Replaces the allowed effects from Store with the chosen one, so each step has to store them
    // anew.
    fEffect = candidate.drop->GetDropEffect();
    return fEffect;
}

}  // namespace Orvix
