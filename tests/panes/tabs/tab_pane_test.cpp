/*
 * Checks how a tab pane deals with its panel and its dock, using fakes that write each notable
 * call into a shared EventLog. Build generates one pane from layout text and hands it a panel; the
 * tests then change the pane and compare the log as a whole string, so both the calls and their
 * order count. Take empties the log, so each comparison covers only what happened since the one
 * before.
 */
#include "panes/tabs/tab_pane.h"

#include "core/ids/standard_ids.h"
#include "layout/building/view_build_context.h"
#include "panes/tabs/tab_dock.h"
#include "panes/tabs/tab_enclosure.h"
#include "panes/tabs/tab_panel.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/event_log.h"

#include <string>

namespace Orvix {
namespace {

std::string SizeText(IntPoint size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Remembers the index, size and pane it is given and logs every change. The getters log nothing,
// so the pane may ask as often as it likes without upsetting an expected string.
class FakePanel final : public ITabPanel {
public:
    FakePanel(EventLog& log, std::uint32_t index) : fLog(log), fIndex(index) {}

    IntPoint GetSize() const override { return fSize; }
    std::uint32_t GetIndex() const override { return fIndex; }
    // A null pane means that the panel is being let go, and is logged as "detach".
    void AttachPane(CTabPane* pane) override {
        fPane = pane;
        fLog.Add(pane ? "attach" : "detach");
    }
    void SetIndex(std::uint32_t index) override {
        fIndex = index;
        fLog.Add("index:" + std::to_string(index));
    }
    void SetSize(IntPoint size) override {
        fSize = size;
        fLog.Add("size:" + SizeText(size));
    }
    // Logs the size, minimum and maximum in that order, for example "limits:60x40,30x40,60x90".
    void SetSizeAndLimits(IntPoint size, IntPoint minimum, IntPoint maximum) override {
        fSize = size;
        fLog.Add("limits:" + SizeText(size) + "," + SizeText(minimum) + "," + SizeText(maximum));
    }

    CTabPane* fPane = nullptr;

private:
    EventLog& fLog;
    std::uint32_t fIndex;
    IntPoint fSize{};
};

class FakeInner final : public ITabRefresh {
public:
    explicit FakeInner(EventLog& log) : fLog(log) {}
    void Refresh() override { fLog.Add("inner"); }

private:
    EventLog& fLog;
};

// Stands between the dock and FakeInner. Each logs a word of its own, so a test can tell in which
// order they were refreshed.
class FakePart final : public ITabDockPart {
public:
    FakePart(EventLog& log, FakeInner& inner) : fLog(log), fInner(inner) {}
    bool SizesPanelsWithFrames() const override { return true; }
    ITabRefresh* GetInnerPart() const override { return &fInner; }
    void Refresh() override { fLog.Add("part"); }

private:
    EventLog& fLog;
    FakeInner& fInner;
};

/// Puts its panes 20 pixels below its top, under a strip of tabs.
class FakeDock final : public CTabDock {
public:
    FakeDock(CView& parent, const IntRect& frame, EventLog& log)
        : CTabDock(parent, frame, kView_NoOptions, kBind_Fixed), fLog(log) {}
    // The word shows a test the moment at which the dock is destroyed.
    ~FakeDock() override { fLog.Add("dock-gone"); }

    CTabPane* GetCurrentPane() const override { return fCurrent; }
    void SetCurrentPane(CTabPane& pane) override {
        fCurrent = &pane;
        fLog.Add("current");
    }
    // Keeps the size asked for and moves only the place: 120 by 80 becomes the frame 0, 20, 120,
    // 100.
    IntRect GetPanelFrame(std::int32_t width, std::int32_t height) const override {
        return IntRect::At({0, 20}, {width, height});
    }
    bool PanelsKeepOwnHeight() const override { return fKeepsHeight; }
    void RefreshCurrent() override { fLog.Add("dock"); }
    // The dock serves as its own data, so a test can compare GetDockData with the dock's address.
    void* GetPaneData() const override { return const_cast<FakeDock*>(this); }
    ITabDockPart* GetPart() const override { return &const_cast<FakeDock*>(this)->fPart; }
    void LayoutDock() override { fLog.Add("layout"); }

    bool fKeepsHeight = false;

private:
    EventLog& fLog;
    // The order of these members matters: fInner needs fLog, and fPart needs both, and members are
    // initialized in the order of their declaration.
    FakeInner fInner{fLog};
    FakePart fPart{fLog, fInner};
    CTabPane* fCurrent = nullptr;
};

class TabPane : public PaneTest {
protected:
    /// Builds the layout into the parent, with the panel handed over as the docking model does.
    template <class T = CTabPane>
    T& Build(CView& parent, const char* layout, ITabPanel* panel) {
        // The layout must add exactly one child, because the last child is taken to be the new
        // pane. The parent may be the window or a dock, while the root stays the window.
        const std::size_t before = parent.CountChildren();
        CViewBuildContext context{{.parent = &parent, .panel = panel, .rootView = &fWindow}};
        context.Generate(layout);
        EXPECT_EQ(parent.CountChildren(), before + 1);
        return dynamic_cast<T&>(*parent.GetChildren().back());
    }

    CommandWindow fWindow;
    EventLog fLog;
    FakePanel fPanel{fLog, 3};
};

// The panel's index 3 picks the id At(3), and SetIndex moves the id to At(5) and tells the panel.
// A pane with a view_id of its own keeps that id when its index changes.
TEST_F(TabPane, TakesTheIdOfItsIndexInTheBlockAndFollowsTheIndexThere) {
    CTabPane& pane = Build(fWindow, "CTabPane(width: 120, height: 80);", &fPanel);
    EXPECT_EQ(pane.GetId(), kId_TabPane.At(3));
    EXPECT_EQ(pane.GetIndex(), 3u);
    EXPECT_EQ(fPanel.fPane, &pane);
    EXPECT_EQ(fLog.Take(), "limits:120x80,120x80,120x80 attach") << "a panel without limits keeps its first size";
    EXPECT_FALSE(pane.IsVisible());

    pane.SetIndex(5);
    EXPECT_EQ(pane.GetId(), kId_TabPane.At(5));
    EXPECT_EQ(fLog.Take(), "index:5");

    FakePanel named{fLog, 1};
    // Only the limits that are given replace the first size: a minimum x of 30 makes 30x40, and a
    // maximum y of 90 makes 60x90.
    CTabPane& byName =
        Build(fWindow, "CTabPane(view_id: 'test/tab/named', width: 60, height: 40, panel_min_x: 30, panel_max_y: 90);",
              &named);
    EXPECT_EQ(fLog.Take(), "limits:60x40,30x40,60x90 attach");
    byName.SetIndex(2);
    EXPECT_EQ(byName.GetId(), RegisterObjectId("test/tab/named"));

    // Deleting the pane calls AttachPane with null, so the panel is not left pointing at it.
    fWindow.DeleteChild(byName);
    EXPECT_EQ(fLog.Take(), "index:2 detach");
    EXPECT_EQ(named.fPane, nullptr);
}

TEST_F(TabPane, OutsideADockItsFrameIsItsOwnAndTheDocksStepsAreSkipped) {
    CTabPane& pane = Build(fWindow, "CTabPane(width: 120, height: 80);", &fPanel);
    fLog.Take();
    EXPECT_EQ(pane.GetDock(), nullptr);
    EXPECT_EQ(pane.GetDockData(), nullptr);

    // MakeCurrent logs nothing without a dock, and the two calls that follow Show yield a single
    // size between them: the whole frame of 150 by 90.
    pane.MakeCurrent();
    pane.Show();
    pane.SetFrame({0, 0, 150, 90});
    pane.UpdatePanelSize();
    EXPECT_EQ(fLog.Take(), "size:150x90");

    pane.SetTabRect({10, 0, 60, 18}, CRegion{IntRect{10, 0, 60, 18}});
    // Setting the dock, even to none, drops the tab's place and width but keeps its height of 18.
    pane.SetDock(nullptr);
    EXPECT_EQ(pane.GetTabRect(), (IntRect{0, 0, 0, 18}));
    EXPECT_TRUE(pane.GetTabRegion().IsEmpty());

    // Without a panel the index falls back to 0. The last two calls have no outcome to compare;
    // they only have to get through with neither panel nor dock.
    CTabPane& bare =
        Build(fWindow, "CTabPane(width: kTab_DefaultPanelWidth, height: kTab_DefaultPanelHeight);", nullptr);
    EXPECT_EQ(bare.GetFrame().GetSize(), (IntPoint{206, 96}));
    EXPECT_EQ(bare.GetId(), kId_TabPane.At(0));
    bare.MakeCurrent();
    bare.UpdatePanelSize();
}

TEST_F(TabPane, InADockTakesItsFrameFromTheDockAndBecomesItsCurrentPane) {
    auto& dock = fWindow.Add<FakeDock>(IntRect{10, 10, 250, 200}, fLog);
    CTabPane& pane = Build(dock, "CTabPane(width: 120, height: 80);", &fPanel);
    fLog.Take();
    EXPECT_EQ(pane.GetDock(), &dock);
    EXPECT_EQ(pane.GetDockData(), &dock);
    EXPECT_EQ(pane.GetFrame(), (IntRect{0, 20, 120, 100}));

    // The dock first learns of its new current pane, then its part, the inner part and the dock
    // itself are refreshed. A second call finds the pane current already and does none of this.
    pane.MakeCurrent();
    EXPECT_EQ(fLog.Take(), "current part inner dock");
    pane.MakeCurrent();
    EXPECT_EQ(fLog.Take(), "");

    // Hidden, its panel keeps its size; shown, the panel follows the pane, or keeps its height if the dock says so.
    pane.SetFrame({0, 20, 130, 100});
    EXPECT_EQ(fLog.Take(), "");
    pane.Show();
    // The frame runs from 20 to 110, so the panel becomes 90 high. With fKeepsHeight set, the next
    // frame is only 40 high, yet the panel stays at 90 and takes just the new width.
    pane.SetFrame({0, 20, 140, 110});
    EXPECT_EQ(fLog.Take(), "size:140x90");
    dock.fKeepsHeight = true;
    pane.SetFrame({0, 20, 150, 60});
    EXPECT_EQ(fLog.Take(), "size:150x90");
}

TEST_F(TabPane, AnEnclosureOwnsItsDockAndDrawsTheWorkspace) {
    // No width is given, so the enclosure takes 206 by itself.
    auto& enclosure = Build<CTabEnclosurePane>(fWindow, "CTabEnclosurePane(height: 120, enclosure_index: 4);", nullptr);
    EXPECT_EQ(enclosure.GetFrame().GetSize(), (IntPoint{206, 120}));
    EXPECT_EQ(enclosure.GetIndex(), 4u);
    EXPECT_EQ(&enclosure.GetPane(), &enclosure);
    EXPECT_EQ(enclosure.GetWindow(), &fWindow);
    EXPECT_EQ(enclosure.GetSize(), (IntPoint{206, 120}));
    EXPECT_EQ(enclosure.GetLink(), nullptr);
    // Shrinking it first, while there is no dock to lay out, makes the later SetFrame a real
    // change of size.
    enclosure.SetFrame({0, 0, 180, 100});

    auto& dock = enclosure.Add<FakeDock>(IntRect{10, 10, 170, 90}, fLog);
    enclosure.SetDock(&dock);
    enclosure.SetFrame({0, 0, 206, 120});
    // One word means that setting the dock logged nothing and that the resize laid it out once.
    EXPECT_EQ(fLog.Take(), "layout");
    Settle();
    TakeScreenshot(fWindow)->KeepForPeople("tab_enclosure");

    // DeleteDock destroys the dock and clears the pointer, so neither a second call nor the
    // enclosure's own end destroys it again.
    enclosure.DeleteDock();
    EXPECT_EQ(fLog.Take(), "dock-gone");
    EXPECT_EQ(enclosure.GetDock(), nullptr);
    enclosure.DeleteDock();
    fWindow.DeleteChild(enclosure);
    EXPECT_EQ(fLog.Take(), "");
}

}  // namespace
}  // namespace Orvix
