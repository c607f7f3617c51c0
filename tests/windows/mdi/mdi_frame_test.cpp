/*
 * Builds MDI frames, documents and tool windows from layout text and checks them against the
 * native windows: parents, styles, sizes, and which run loop a close ends. The owner passed to
 * Build decides where a document lives: under the frame it becomes an MDI child of the pane's
 * client window, under the process a window of its own. The fixture starts one frame, and the
 * documents are locals of the tests, so they are destroyed before the frame that owns them.
 */
#include "windows/mdi/mdi_frame.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "layout/building/view_build_context.h"
#include "tests/support/function_task.h"
#include "tests/support/window_driver.h"
#include "windows/mdi/document_window.h"
#include "windows/mdi/mdi_pane.h"
#include "windows/window/floater.h"
#include "windows/window/toolbar.h"

#include <gtest/gtest.h>

#include <memory>

namespace Orvix {
namespace {

// The margin of 0 puts the pane at the origin of the client area, so the native client is expected
// at exactly 0, 0, 420, 300. The pane is found by its id although the frame states no mdi_id.
constexpr const char* kFrameLayout = R"(
    CMDIFrame(window_title: 'Frame', window_features: kWin_CanMove + kWin_CanClose + kWin_CanSize + kWin_CanTarget,
              window_position_x: 100, window_position_y: 100, margin: 0) {
        CMDIPane(view_id: 'Orvix/MDIFrame/MDIPane', width: 420, height: 300, view_binding: kBind_Sizeable);
    })";

// Holds a pane with the same id as above, yet mdi_id 0 leaves the frame without an MDI pane.
constexpr const char* kFrameWithoutPaneLayout = R"(
    CMDIFrame(window_title: 'Bare', mdi_id: 0, margin: 0) {
        CMDIPane(view_id: 'Orvix/MDIFrame/MDIPane', width: 200, height: 100);
    })";

constexpr const char* kDocumentLayout = R"(
    CDocumentWindow(window_title: 'Document', window_features: kWin_CanMove + kWin_CanClose + kWin_CanTarget,
                    margin: 10) {
        CPane(width: 160, height: 90);
    })";

// Generates the views and hands over the top one as a T. A top view of another type gives null, so
// callers must check the result. The first unique_ptr lets go only after the cast has succeeded,
// so a failed cast still deletes the view.
template <class T>
std::unique_ptr<T> Build(const char* layout, CMessenger* owner) {
    CViewBuildContext context{{.owner = owner}};
    std::unique_ptr<CView> top{context.Generate(layout)};
    auto* const window = dynamic_cast<T*>(top.get());
    if (!window) return nullptr;
    top.release();
    return std::unique_ptr<T>{window};
}

class MDIFrame : public WindowTest {
protected:
    MDIFrame() {
        // A failed build leaves fFrame null, and the tests that use the frame assert it before
        // anything else.
        fFrame = Build<CMDIFrame>(kFrameLayout, CurrentProcess());
        if (fFrame) fFrame->Start();
    }

    std::unique_ptr<CMDIFrame> fFrame;
};

TEST_F(MDIFrame, KeepsItsDocumentsInTheClientOfItsPaneAndDocumentsElsewhereStandAlone) {
    ASSERT_TRUE(fFrame);
    CMDIPane* const pane = fFrame->GetMDIPane();
    ASSERT_TRUE(pane);
    const HWND client = pane->GetClientWindow();
    ASSERT_TRUE(client);
    // The client is a direct child of the frame's native window, so its rectangle below is
    // relative to the frame.
    EXPECT_EQ(::GetParent(client), fFrame->GetWindowHandle());
    EXPECT_TRUE(::IsWindowVisible(client));
    EXPECT_EQ(NativeRectInParent(client), (IntRect{0, 0, 420, 300}));

    const auto inside = Build<CDocumentWindow>(kDocumentLayout, fFrame.get());
    ASSERT_TRUE(inside);
    inside->Start();
    // Both documents come from the same layout; the owner alone makes this one an MDI document.
    EXPECT_EQ(inside->GetKind(), kWin_MDIDocument);
    EXPECT_EQ(::GetParent(inside->GetWindowHandle()), client);
    EXPECT_TRUE(::GetWindowLongPtrW(inside->GetWindowHandle(), GWL_EXSTYLE) & WS_EX_MDICHILD);

    const auto outside = Build<CDocumentWindow>(kDocumentLayout, CurrentProcess());
    ASSERT_TRUE(outside);
    outside->Start();
    EXPECT_EQ(outside->GetKind(), kWin_Document);
    EXPECT_FALSE(::GetWindowLongPtrW(outside->GetWindowHandle(), GWL_STYLE) & WS_CHILD);

    // A second document, so that the picture shows two of them cascaded in the frame.
    const auto second = Build<CDocumentWindow>(kDocumentLayout, fFrame.get());
    ASSERT_TRUE(second);
    second->Start();
    second->MoveClientTo({60, 70});
    Settle();
    TakeScreenshot(*fFrame)->KeepForPeople("mdi_frame");
}

TEST_F(MDIFrame, SizingTheFrameSizesTheClientByItsBinding) {
    ASSERT_TRUE(fFrame);
    const HWND client = fFrame->GetMDIPane()->GetClientWindow();
    // The sizeable binding passes the whole growth on: 420 + 60 = 480 and 300 + 40 = 340.
    fFrame->ResizeClientBy({60, 40});
    EXPECT_EQ(NativeRectInParent(client), (IntRect{0, 0, 480, 340}));
}

TEST_F(MDIFrame, WithoutAPaneIdItHasNoPaneAndTakesNoDocuments) {
    const auto bare = Build<CMDIFrame>(kFrameWithoutPaneLayout, CurrentProcess());
    ASSERT_TRUE(bare);
    bare->Start();
    EXPECT_EQ(bare->GetMDIPane(), nullptr);

    // The document sees an MDI frame, but there is no client for it to live in.
    EXPECT_ANY_THROW(Build<CDocumentWindow>(kDocumentLayout, bare.get())->Start());
}

TEST_F(MDIFrame, ItsCloseBoxEndsTheApplicationsRunAndADocumentsEndsOnlyItsOwn) {
    ASSERT_TRUE(fFrame);
    const auto document = Build<CDocumentWindow>(kDocumentLayout, fFrame.get());
    ASSERT_TRUE(document);
    // Posted before Execute, which does not return until the document stops, so the close has to
    // come from inside that loop.
    PostTask([&] { ::PostMessageW(document->GetWindowHandle(), WM_CLOSE, 0, 0); });
    document->Execute();
    EXPECT_FALSE(document->IsRunning());
    EXPECT_TRUE(fFrame->IsRunning());

    PostTask([&] { ::PostMessageW(fFrame->GetWindowHandle(), WM_CLOSE, 0, 0); });
    // The same close on the frame ends the run of the process, whereas the document's close left
    // the frame running.
    CurrentProcess()->Execute();
    EXPECT_FALSE(CurrentProcess()->IsRunning());
    EXPECT_FALSE(fFrame->IsRunning());
}

TEST_F(MDIFrame, ADocumentStopsOnTheCloseCommand) {
    ASSERT_TRUE(fFrame);
    const auto document = Build<CDocumentWindow>(kDocumentLayout, fFrame.get());
    ASSERT_TRUE(document);
    PostTask([&] { document->HandleCommandMessage(CCommandMessage{document.get(), kCommand_Close}); });
    document->Execute();
    EXPECT_FALSE(document->IsRunning());
    EXPECT_TRUE(fFrame->IsRunning());
}

constexpr const char* kToolbarLayout = R"(
    CToolbar(window_features: kWin_CanBullseye, margin: 4) {
        CPane(width: 60, height: 20);
    })";

constexpr const char* kFloaterLayout = R"(
    CFloater(window_title: 'Floater', window_features: kWin_CanMove + kWin_CanClose, margin: 4) {
        CPane(width: 80, height: 40);
    })";

using ToolWindows = WindowTest;

TEST_F(ToolWindows, AreOfTheirKinds) {
    // Neither layout states a kind: the class settles it, and a CFloater reports kWin_Palette.
    const auto toolbar = Build<CToolbar>(kToolbarLayout, CurrentProcess());
    const auto floater = Build<CFloater>(kFloaterLayout, CurrentProcess());
    ASSERT_TRUE(toolbar && floater);
    EXPECT_EQ(toolbar->GetKind(), kWin_Toolbar);
    EXPECT_EQ(floater->GetKind(), kWin_Palette);
}

TEST_F(ToolWindows, ReturnInAToolbarHandsTheTargetBackToItsOwner) {
    TestWindow owner;
    const auto toolbar = Build<CToolbar>(kToolbarLayout, &owner);
    ASSERT_TRUE(toolbar);
    toolbar->Start();
    // Brings the toolbar to the front first, since Windows gives keyboard input to the foreground
    // window.
    Perform({[&] { ::SetForegroundWindow(toolbar->GetWindowHandle()); }, AwaitDisplay()});
    ASSERT_TRUE(toolbar->BecomeTarget(Force::No));
    ASSERT_TRUE(toolbar->IsTarget());

    TypeKey(VK_RETURN);
    // Waits for the target to move on instead of expecting it right after the key.
    WaitUntil([&] { return !toolbar->IsTarget(); });
    EXPECT_EQ(CurrentTarget(), &owner);
}

}  // namespace
}  // namespace Orvix
