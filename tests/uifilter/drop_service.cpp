#include "tests/uifilter/drop_service.h"

#include "core/platform/unique_handle.h"
#include "host/system/com.h"

#include <gtest/gtest.h>
#include <shlobj.h>

namespace Project {
namespace {

/// Takes no drop, and lives on the stack for as long as it is registered. COM never deletes it through its interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class RefusingDropTarget final : public IDropTarget {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = ::IsEqualIID(id, IID_IUnknown) || ::IsEqualIID(id, IID_IDropTarget) ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }

private:
    static HRESULT Refuse(DWORD* effect) {
        if (effect) *effect = DROPEFFECT_NONE;
        return S_OK;
    }
};
#pragma GCC diagnostic pop

}  // namespace

void StartDropService() {
    // As the plug-in's windows do, in the apartment that the host gives them.
    const StandIn::OleScope ole;
    const Orvix::UniqueHandle<HWND, ::DestroyWindow> window{
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    ASSERT_TRUE(window) << ::GetLastError();
    StandIn::ComPtr<IDropTargetHelper> helper;
    ASSERT_HRESULT_SUCCEEDED(
        ::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(helper.GetAddressOf())));
    RefusingDropTarget target;
    ASSERT_HRESULT_SUCCEEDED(::RegisterDragDrop(window.get(), &target));
    ::RevokeDragDrop(window.get());
}

}  // namespace Project
