/*
 * Drives a window's OLE drop target by hand, calling DragEnter, DragOver, DragLeave and Drop as
 * OLE would, and reads what the views under the pointer were told. The fixture places two zones
 * that accept drops beside a plain pane that does not, and both zones write to one shared log, so
 * a single string shows the order across views. The reference count of the dragged data tells
 * whether the target still holds it. A table at the end checks the choice of effect without a
 * window.
 */
#include "windows/drop/drag_target.h"

#include "tests/support/event_log.h"
#include "tests/support/window_driver.h"
#include "windows/desktop/desktop.h"
#include "windows/drop/drop.h"
#include "windows/views/pane.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvix {
namespace {

// COM interfaces have no virtual destructor; this one lives on the stack and is never deleted through them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
/// Dragged data that only counts its references.
class CountedData final : public IDataObject {
public:
    // Follows the COM rule that a failed query clears the result and a successful one hands out a
    // counted reference.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!::IsEqualIID(id, IID_IUnknown) && !::IsEqualIID(id, IID_IDataObject)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++fReferences; }
    // Counts down without deleting, because the object is a member of the fixture and goes with
    // it.
    ULONG STDMETHODCALLTYPE Release() override { return --fReferences; }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** out) override {
        *out = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

    // Starts at 1 for the fixture's own hold, so 2 means that the drop target keeps a reference
    // and 1 that it has let go.
    ULONG fReferences = 1;
};
#pragma GCC diagnostic pop

/// Takes every drop over it, and logs the hooks with its name and the effect that the keys ask for.
class DropZone final : public CPane {
public:
    DropZone(CView& parent, const IntRect& frame, std::string name, EventLog& log)
        : CPane(parent, frame, kView_NoOptions, kBind_Fixed), fName(std::move(name)), fLog(log) {}

    CView* FindDropTarget(CDrop&) override { return this; }
    // Answering false keeps the drag here when the pointer moves on to a view that takes none;
    // true lets it go.
    bool DropTargetQuery(CDrop&) override { return !fKeepsTheDrag; }
    void OnDragEnter(CDrop&) override { fLog.Add("enter:" + fName); }
    void OnDragOver(CDrop&) override { fLog.Add("over:" + fName); }
    void OnDragLeave(CDrop&) override { fLog.Add("leave:" + fName); }
    void OnDrop(CDrop& drop) override {
        fLog.Add("drop:" + fName);
        // Borrowed without AddRef, so that the count still shows only what the drop target holds.
        // The tests just compare the address.
        fDroppedData = drop.GetData();
    }

    IDataObject* fDroppedData = nullptr;
    /// Keeps the drag when the pointer leaves for a view that takes no drops.
    bool fKeepsTheDrag = false;

private:
    std::string fName;
    EventLog& fLog;
};

/// OLE for the length of a test, as the host gives it to the plug-in.
class OleScope {
public:
    // S_FALSE, for a thread that had OLE already, counts as success too and needs its own
    // OleUninitialize; a failed call must not be balanced by one.
    OleScope() : fStarted(SUCCEEDED(::OleInitialize(nullptr))) {}
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;
    ~OleScope() {
        if (fStarted) ::OleUninitialize();
    }

private:
    bool fStarted;
};

class DragTarget : public WindowTest {
protected:
    // Lies 5 pixels into the view, in the POINTL form that IDropTarget takes.
    static POINTL At(const CView& view) {
        const IntPoint point = PointIn(view, {5, 5});
        return {point.x, point.y};
    }

    // Declared before the window, so that OLE is up when the window registers its drop target and
    // goes down only after the window is destroyed. RegisterDragDrop fails without OleInitialize.
    const OleScope fOle;
    TestWindow fWindow;
    // Comes before the zones, which keep a reference to it.
    EventLog fLog;
    DropZone& fLeft = fWindow.Add<DropZone>(IntRect{10, 10, 100, 100}, "left", fLog);
    DropZone& fRight = fWindow.Add<DropZone>(IntRect{110, 10, 200, 100}, "right", fLog);
    CPane& fPlain = fWindow.Add<CPane>(IntRect{210, 10, 290, 100}, kView_NoOptions, kBind_Fixed);
    CountedData fData;
};

TEST_F(DragTarget, IsRegisteredWithItsWindowAndAnswersOnlyForTheDropTarget) {
    IDropTarget* const target = fWindow.GetDropTarget();
    ASSERT_TRUE(target);
    // A window takes one registration at a time, so this refusal proves that the window had
    // registered already.
    EXPECT_EQ(::RegisterDragDrop(fWindow.GetWindowHandle(), target), DRAGDROP_E_ALREADYREGISTERED);

    // Starts out non-null, so that the failing query has to be seen clearing it.
    void* object = &fData;
    EXPECT_EQ(target->QueryInterface(IID_IDataObject, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(target->QueryInterface(IID_IDropTarget, &object), S_OK);
    EXPECT_EQ(object, target);
    // Gives back the reference that the successful query added.
    static_cast<IDropTarget*>(object)->Release();
}

TEST_F(DragTarget, LeadsADragFromViewToViewAndDropsOnTheLast) {
    IDropTarget* const target = fWindow.GetDropTarget();
    ASSERT_TRUE(target);
    const DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;

    // The effect goes in as what the source allows and comes out as the one chosen, so it must be
    // filled again before each call.
    DWORD effect = allowed;
    target->DragEnter(&fData, 0, At(fLeft), &effect);
    EXPECT_EQ(fLog.Take(), "enter:left over:left");
    EXPECT_EQ(effect, DWORD{DROPEFFECT_MOVE});
    EXPECT_EQ(TheDesktop().GetDragWindow(), &fWindow);
    EXPECT_EQ(fData.fReferences, 2u);

    effect = allowed;
    // The old view hears its leave before the new one hears its enter.
    target->DragOver(MK_CONTROL, At(fRight), &effect);
    EXPECT_EQ(fLog.Take(), "leave:left enter:right over:right");
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});

    effect = allowed;
    // No view takes the drag here, yet it is not over: the next DragOver brings no data of its own
    // and still enters the left zone.
    target->DragOver(0, At(fPlain), &effect);
    EXPECT_EQ(fLog.Take(), "leave:right");
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});

    effect = allowed;
    // Ctrl and Shift ask for a link, which the source does not allow here, so a copy is taken.
    target->DragOver(MK_CONTROL | MK_SHIFT, At(fLeft), &effect);
    EXPECT_EQ(fLog.Take(), "enter:left over:left");
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});

    effect = allowed;
    // The pointer is already over the left zone, so there is no second enter, and the drop stands
    // in place of a leave.
    target->Drop(&fData, MK_CONTROL, At(fLeft), &effect);
    EXPECT_EQ(fLog.Take(), "drop:left");
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
    EXPECT_EQ(fLeft.fDroppedData, &fData);
    EXPECT_EQ(fData.fReferences, 1u);
    EXPECT_EQ(TheDesktop().GetDragWindow(), nullptr);

    // The drag is over: the next one begins afresh.
    effect = allowed;
    target->DragEnter(&fData, 0, At(fRight), &effect);
    EXPECT_EQ(fLog.Take(), "enter:right over:right");
    target->DragLeave();
    EXPECT_EQ(fLog.Take(), "leave:right");
    EXPECT_EQ(fData.fReferences, 1u);
}

TEST_F(DragTarget, AnswersNoneOverViewsThatTakeNothing) {
    IDropTarget* const target = fWindow.GetDropTarget();
    ASSERT_TRUE(target);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    target->DragEnter(&fData, 0, At(fPlain), &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    effect = DROPEFFECT_COPY;
    // Even a drop that no view takes ends the drag and gives the data back.
    target->Drop(&fData, 0, At(fPlain), &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    EXPECT_EQ(fLog.Take(), "");
    EXPECT_EQ(fData.fReferences, 1u);
}

TEST_F(DragTarget, AViewMayKeepADragThatLeavesItForNoOtherTarget) {
    IDropTarget* const target = fWindow.GetDropTarget();
    ASSERT_TRUE(target);
    fLeft.fKeepsTheDrag = true;
    DWORD effect = DROPEFFECT_MOVE;
    target->DragEnter(&fData, 0, At(fLeft), &effect);
    effect = DROPEFFECT_MOVE;
    // The plain pane is no target, so the left zone keeps the drag and gets another over, with its
    // effect still in force.
    target->DragOver(0, At(fPlain), &effect);
    EXPECT_EQ(fLog.Take(), "enter:left over:left over:left");
    EXPECT_EQ(effect, DWORD{DROPEFFECT_MOVE});

    effect = DROPEFFECT_MOVE;
    target->DragOver(0, At(fRight), &effect);
    EXPECT_EQ(fLog.Take(), "leave:left enter:right over:right") << "another target takes it all the same";
    target->DragLeave();
    EXPECT_EQ(fLog.Take(), "leave:right");
}

TEST_F(DragTarget, OutlivesItsWindowAndThenAnswersNone) {
    IDropTarget* const target = fWindow.GetDropTarget();
    ASSERT_TRUE(target);
    // This reference keeps the target alive past its window. It is the last one when it is
    // released below, hence the 0.
    target->AddRef();
    fWindow.TakeDown();
    EXPECT_EQ(fWindow.GetDropTarget(), nullptr);

    DWORD effect = DROPEFFECT_MOVE;
    // Still S_OK: the refusal is given through the effect alone, and the data gains no lasting
    // reference.
    EXPECT_EQ(target->DragEnter(&fData, 0, {0, 0}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    target->DragLeave();
    EXPECT_EQ(fData.fReferences, 1u);
    EXPECT_EQ(target->Release(), 0u);
}

TEST(Drop, TakesTheEffectThatTheKeysAskForAmongTheAllowedOnes) {
    constexpr DWORD kAll = DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_LINK;
    // The keys give way to the allowed set: a link that is not allowed becomes a copy, and a lone
    // allowed effect is taken even when the keys ask for a move.
    const struct {
        const char* why;
        DWORD allowed;
        DWORD keys;
        DWORD expected;
    } cases[] = {
        {"no key moves", kAll, 0, DROPEFFECT_MOVE},
        {"Shift moves", kAll, MK_SHIFT, DROPEFFECT_MOVE},
        {"Ctrl copies", kAll, MK_CONTROL, DROPEFFECT_COPY},
        {"Ctrl and Shift link", kAll, MK_CONTROL | MK_SHIFT, DROPEFFECT_LINK},
        {"no link to make", DROPEFFECT_MOVE | DROPEFFECT_COPY, MK_CONTROL | MK_SHIFT, DROPEFFECT_COPY},
        {"only a copy", DROPEFFECT_COPY, 0, DROPEFFECT_COPY},
        {"only a link", DROPEFFECT_LINK, MK_SHIFT, DROPEFFECT_LINK},
        {"nothing allowed", DROPEFFECT_NONE, MK_CONTROL, DROPEFFECT_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CDrop drop{nullptr, c.keys, {0, 0}, c.allowed};
        drop.SetEffectFromKeys(DropEffect::None);
        EXPECT_EQ(drop.GetDropEffect(), c.expected);
    }

    // Three keys give four modifiers, since Ctrl sets both the Ctrl and the Command bit.
    const CDrop withKeys{nullptr, MK_CONTROL | MK_ALT | MK_SHIFT, {3, 4}, kAll};
    EXPECT_EQ(withKeys.GetModifiers(), kModifier_Ctrl | kModifier_Command | kModifier_Alt | kModifier_Shift);
    EXPECT_EQ(withKeys.GetScreenPoint(), (RealPoint{3, 4}));
}

}  // namespace
}  // namespace Orvix
