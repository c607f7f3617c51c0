#pragma once

#include "core/base/weak_ref.h"
#include "core/geometry/point.h"
#include "core/platform/win32.h"

#include <ole2.h>
#include <shobjidl.h>

#include <memory>

namespace Orvix {

class CDrop;
class CView;
class CWindow;

/// Makes a framework window a target of the system's drag and drop: it hands each step of a drag to the view under the
/// pointer that takes drops, and has the shell draw the drag image.
///
/// A reference-counted COM object. The window creates it with its native window and lets go of it with Detach and
/// Release when that goes; the system may hold further references until later. No exception leaves its methods.
// COM interfaces have no virtual destructor: Release deletes the object, whose destructor is private.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class CWinDragTarget final : public IDropTarget {
public:
    /// Registers the target with the window's native window; a window that the system refuses gets no drops.
    explicit CWinDragTarget(CWindow& window);
    CWinDragTarget(const CWinDragTarget&) = delete;
    CWinDragTarget& operator=(const CWinDragTarget&) = delete;

    /// Revokes the registration, and forgets the window: every later step is answered with DROPEFFECT_NONE.
    void Detach() noexcept;

    // ---- IUnknown ----

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    /// Deletes the target at 0.
    ULONG STDMETHODCALLTYPE Release() override;

    // ---- IDropTarget: each answers S_OK ----

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    enum class Step { Enter, Over, Drop };

    struct Candidate {
        std::unique_ptr<CDrop> drop;
        WeakRef<CView> previous;
        WeakRef<CView> view;
    };

    ~CWinDragTarget();

    void Store(DWORD keyState, POINTL point, DWORD effect);
    /// Forgets the drag, and the data with it.
    void EndDrag() noexcept;
    Candidate FindCandidate(Step step);
    /// The view under the pointer that takes the drop, or null.
    CView* FindDropView(CDrop& drop) const;
    /// Leave and enter when the target view changes, and over in any case.
    static void MoveTo(Candidate& candidate);
    /// Stores the effect of the drop, and answers it.
    DWORD Answer(const Candidate& candidate);

    CWindow* fWindow;
    ULONG fReferences = 1;
    IDataObject* fData = nullptr;
    DWORD fKeyState = 0;
    IntPoint fPoint;
    DWORD fEffect = DROPEFFECT_NONE;
    IDropTargetHelper* fImageHelper = nullptr;
    HWND fRegisteredHandle = nullptr;
};
#pragma GCC diagnostic pop

}  // namespace Orvix
