/*
 * Checks how a tree of views keeps its state consistent while branches are shown, disabled,
 * searched, deleted, moved, resized or built from a layout. Node panes log their changes of state
 * and collect the disposal messages that reach them. The order in the log matters as much as its
 * content, since parents and children are told in a fixed order that depends on the kind of
 * change. References to views stay usable only as long as someone owns the branch.
 */
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "layout/building/view_build_context.h"
#include "tests/windows/views/view_fixture.h"
#include "windows/tips/tip.h"

#include <stdexcept>

namespace Orvix {
namespace {

/// Logs its changes of state, and the disposal of the panes below it.
struct Node : CPane {
    Node(CView& parent, std::string name, EventLog& log, ViewOptions options = {})
        : CPane(parent, {0, 0, 50, 50}, options, kBind_Fixed), fName(std::move(name)), fLog(log) {}

    void OnReady() override { fLog.Add(fName); }
    void OnShown() override { fLog.Add("+" + fName); }
    void OnHidden() override { fLog.Add("-" + fName); }
    void OnEnabled() override { fLog.Add(fName + ":on"); }
    void OnDisabled() override { fLog.Add(fName + ":off"); }
    bool DoCommand(const CCommandMessage& message) override {
        // The source is kept as an address to compare with; the pane is being disposed of, so it
        // must not be dereferenced later.
        if (message.GetId() == kMessage_DisposePane) fDisposed.push_back(message.GetSource());
        return true;
    }

    std::string fName;
    EventLog& fLog;
    std::vector<CMessenger*> fDisposed;
};

using ViewTree = ViewTest;

// A view hears of a change only if its effective state changes, which depends on its own flag and
// on those of its ancestors.
TEST_F(ViewTree, AStateReachesOnlyTheViewsForWhichItChangesSomething) {
    auto& box = fWindow.Add<Node>("box", fLog);
    auto& plain = box.Add<Node>("plain", fLog);
    auto& off = box.Add<Node>("off", fLog, kView_Invisible | kView_Disabled);
    auto& inner = off.Add<Node>("inner", fLog);
    box.MakeReady();
    // The second call must add nothing. Getting ready runs from the last child to the first and
    // reaches a parent after its children, hidden and disabled views included.
    box.MakeReady();
    EXPECT_EQ(fLog.Take(), "inner off plain box");

    box.Disable();
    box.Enable();
    // Switching off goes from child to parent and switching on from parent to child. "off" and
    // "inner" were disabled all along and stay silent.
    EXPECT_EQ(fLog.Take(), "plain:off box:off box:on plain:on");
    EXPECT_FALSE(inner.IsEnabled());

    box.Hide();
    EXPECT_EQ(fLog.Take(), "-plain -box");
    // Below a hidden box these calls change a flag but nothing that can be seen, so no one is
    // told. Their effect appears when the box is shown: plain stays hidden, while off and inner
    // come up.
    plain.Hide();
    off.Show();
    EXPECT_EQ(fLog.Take(), "");
    box.Show();
    EXPECT_EQ(fLog.Take(), "+box +off +inner");
}

TEST_F(ViewTree, FindsAChildBeforeAGrandchild) {
    const CObjID id = RegisterObjectId("test/view");
    auto& box = fWindow.Add<CPane>(IntRect{}, kView_NoOptions, kBind_Fixed);
    auto& grandchild = box.Add<CPane>(IntRect{}, kView_NoOptions, kBind_Fixed, id);
    EXPECT_EQ(fWindow.FindChild(id), &grandchild);
    EXPECT_EQ(fWindow.FindChild(id, Search::Shallow), nullptr);

    auto& child = fWindow.Add<CPane>(IntRect{}, kView_NoOptions, kBind_Fixed, id);
    EXPECT_EQ(fWindow.FindChild(id), &child);
    // With a duplicate id the two searches differ: FindById still yields the grandchild, so one
    // cannot simply replace the other.
    EXPECT_EQ(fWindow.FindById(id), &grandchild);
}

TEST_F(ViewTree, DeletingABranchReportsEachPaneAndMovesTheTargetOut) {
    auto& owner = fWindow.Add<Node>("owner", fLog, kView_Bullseye);
    auto& box = owner.Add<Node>("box", fLog, kView_Target);
    auto& first = box.Add<Node>("first", fLog);
    auto& second = box.Add<Node>("second", fLog, kView_Bullseye | kView_TargetRing);
    ASSERT_TRUE(second.TakeTarget());

    // The addresses are gathered before the deletion ends the panes' lives. A pane is reported
    // before its children, and the last child before the first.
    const std::vector<CMessenger*> expected{&box, &second, &first};
    owner.DeleteChild(box);
    EXPECT_EQ(owner.fDisposed, expected);
    EXPECT_FALSE(owner.HasChildren());
    // The target was inside the deleted branch and must move to a view that remains and accepts
    // it.
    EXPECT_TRUE(owner.IsTarget());
}

TEST_F(ViewTree, APaneThatFailsToBeConstructedLeavesNothingBehind) {
    struct Failing : CPane {
        // When this body throws, C++ destroys the CPane base but does not run the destructor of
        // Failing. The base alone must therefore remove the pane from its parent and delete the
        // child added here.
        explicit Failing(CView& parent) : CPane(parent, kClient, kView_TabStop, kBind_Fixed) {
            Add<CPane>(kClient, kView_NoOptions, kBind_Fixed);
            throw std::runtime_error{"no native control"};
        }
    };
    EXPECT_THROW(fWindow.Add<Failing>(), std::runtime_error);
    EXPECT_FALSE(fWindow.HasChildren());
}

TEST_F(ViewTree, ABranchThatIsMovedTakesItsDescendantsAlong) {
    auto& home = fWindow.Add<CPane>(IntRect{30, 40, 130, 100}, kView_Target, kBind_Fixed);
    home.Add<Node>("resident", fLog);
    auto& box = fWindow.Add<Node>("box", fLog, kView_Target);
    auto& field = box.Add<Node>("field", fLog, kView_TabStop);

    // The returned owner keeps the branch alive, so box and field may still be used while they
    // have no window.
    auto removed = fWindow.RemoveChild(box);
    EXPECT_EQ(field.GetWindow(), nullptr);
    EXPECT_FALSE(field.IsVisible());
    // Must be harmless for a view without a window.
    field.Redraw(Repaint::Now);

    home.InsertChild(0, std::move(removed));
    EXPECT_EQ(box.GetIndexInParent(), 0u);
    // Box and field both lie at 0,0 in their parents, so the offset is that of home alone; a stale
    // one would still be 0,0.
    EXPECT_EQ(field.GetWindowOffset(), (IntPoint{30, 40}));
    EXPECT_TRUE(field.TakeTarget());
    EXPECT_TRUE(field.IsTarget());
}

TEST_F(ViewTree, ResizingTheWindowRebindsEveryGeneration) {
    auto& body = fWindow.Add<CPane>(IntRect{10, 10, 150, 110}, kView_NoOptions, kBind_Sizeable);
    auto& corner = body.Add<CPane>(IntRect{120, 80, 140, 100}, kView_NoOptions, kBind_FixedBottomRight);
    auto& middle = body.Add<CPane>(IntRect{0, 0, 20, 10}, kView_NoOptions, kBind_FixedMiddle);
    auto& side = fWindow.Add<CPane>(IntRect{160, 10, 190, 40}, kView_NoOptions, kBind_FixedTopRight);
    auto& native = side.Add<CPane>(IntRect{5, 5, 25, 15}, kView_NoOptions, kBind_PortCoordinates);
    // The binding already applies on insertion: 20 by 10 in a body of 140 by 100 is centred at
    // 60,45, whatever origin was given.
    EXPECT_EQ(middle.GetFrame(), (IntRect{60, 45, 80, 55}));
    EXPECT_EQ(native.GetBounds(), (IntRect{165, 15, 185, 25}));

    // The client grows from 200 by 120 by 60 and 30. The body grows with it to 200 by 130, which
    // puts the middle pane at (200 - 20) / 2 = 90 and (130 - 10) / 2 = 60.
    fWindow.SetClientSize({260, 150});
    EXPECT_EQ(body.GetFrame(), (IntRect{10, 10, 210, 140}));
    EXPECT_EQ(corner.GetFrame(), (IntRect{180, 110, 200, 130}));
    EXPECT_EQ(middle.GetFrame(), (IntRect{90, 60, 110, 70}));
    // Bounds in port coordinates include the parent's place, 160 + 5 = 165, and must be renewed
    // when the parent moves to 220 without a change of size.
    EXPECT_EQ(native.GetBounds(), (IntRect{225, 15, 245, 25})) << "its parent only moved";
}

TEST_F(ViewTree, ALayoutGivesAPaneItsFrameOptionsAndTips) {
    CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
    context.Generate(R"(
        CPane(view_id: 'test/box', margin: 4) {
            CPane(view_id: 'test/cushioned', width: 40, height: 20, cushion_left: 2, cushion_y: 3,
                       view_tabstop: true, view_binding: kBind_XScrollable, view_bounds_width: 300,
                       view_tip: 'any', view_tip_enabled_win: 'enabled', tip_placement: kTip_PlaceBelow);
            CPane(view_id: 'test/interior', frame_interior: kInterior_FrameInterior);
        })");

    const CPane* pane = fWindow.FindChild(RegisterObjectId("test/cushioned"));
    ASSERT_NE(pane, nullptr);
    // Margin and cushion add up: 4 + 2 = 6 across and 4 + 3 = 7 down. The scroll range is the
    // content less the frame, 300 - 40 = 260.
    EXPECT_EQ(pane->GetFrame(), (IntRect{6, 7, 46, 27}));
    EXPECT_EQ(pane->GetScrollRange(), (IntPoint{260, 0}));
    EXPECT_TRUE(pane->IsBullseye());
    // This pane ignores the margin and fills its parent, whose size follows from the other child:
    // 4 + 2 + 40 + 4 = 50 by 4 + 3 + 20 + 3 + 4 = 34.
    EXPECT_EQ(fWindow.FindChild(RegisterObjectId("test/interior"))->GetFrame(), (IntRect{0, 0, 50, 34}));

    EXPECT_EQ(pane->FindTip(TipKind::HoverEnabled, TipKind::Hover)->GetKind(), TipKind::HoverEnabled);
    // No tip was given for the disabled state, so the second kind is the fallback. Without a
    // fallback the search gives null.
    EXPECT_EQ(pane->FindTip(TipKind::HoverDisabled, TipKind::Hover)->GetExtra(), std::uint32_t{kTip_PlaceBelow});
    EXPECT_EQ(pane->FindTip(TipKind::Status), nullptr);
}

}  // namespace
}  // namespace Orvix
