/*
 * Checks the tree behind the list sheet on its own, with nodes that belong to no sheet or window:
 * order of rows, sizes, loading of children, moves and selection. Children are made from an
 * outline when a node first needs them, so what a test sees depends on what has been expanded,
 * loaded or unloaded before. Sizes are remembered in the same way and change once they are
 * invalidated. Calls that could lay out or repaint are told not to, or to do so later.
 */
#include "tests/panes/lists/list_window.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvix {
namespace {

/// A node that hangs from nothing, with its rows: a, b (b1, b2 (b21)), c.
class ListSheetTreeTest : public testing::Test {
protected:
    // The order matters: Find walks the expanded rows, so "b" must be open before "b2" can be
    // found.
    ListSheetTreeTest() {
        fTop.SetExpanded(true);
        Find("b").AsNode()->SetExpanded(true);
        Find("b2").AsNode()->SetExpanded(true);
    }

    CListSheetSlot& Find(std::string_view name) {
        for (CListSheetSlot* slot = &fTop.GetChild(0); slot; slot = slot->GetNext(true, true)) {
            if (NameOf(slot) == name) return *slot;
        }
        throw std::runtime_error("no row " + std::string{name});
    }

    // Stops when the step gives null. A plain function pointer is enough, as the steps passed in
    // capture nothing.
    static std::string Walk(CListSheetSlot* from, CListSheetSlot* (*step)(CListSheetSlot&)) {
        std::string names;
        for (CListSheetSlot* slot = from; slot; slot = step(*slot)) {
            names += (names.empty() ? "" : " ") + NameOf(slot);
        }
        return names;
    }

    // Declared before the top node, whose rows keep a reference to it, so it is made first and
    // destroyed last.
    RowJournal fJournal;
    TestNode fTop{nullptr, "top", fJournal, {Row("a"), Node("b", {Row("b1"), Node("b2", {Row("b21")})}), Row("c")}};
};

TEST_F(ListSheetTreeTest, RowsFollowEachOtherInDisplayOrder) {
    // The first argument goes into children, the second carries on past the end of a parent's
    // rows.
    const auto next = [](CListSheetSlot& slot) { return slot.GetNext(true, true); };
    const auto previous = [](CListSheetSlot& slot) { return slot.GetPrevious(true, true); };
    EXPECT_EQ(Walk(&fTop, next), "top a b b1 b2 b21 c");
    EXPECT_EQ(Walk(&Find("c"), previous), "c b21 b2 b1 b a top") << "a first child leads to its parent";

    EXPECT_EQ(Find("b21").GetNext(true, false), nullptr) << "without wrap, the last child ends it";
    EXPECT_EQ(NameOf(Find("b").GetNext(false, true)), "c") << "not deep, the children are passed over";
    // Without wrap, the first child gives null instead of its parent.
    EXPECT_EQ(Find("a").GetPrevious(true, false), nullptr);
    EXPECT_EQ(NameOf(Find("c").GetPrevious(false, false)), "b");

    Find("b2").AsNode()->SetExpanded(false);
    EXPECT_EQ(Walk(&fTop, next), "top a b b1 b2 c");
    EXPECT_EQ(NameOf(Find("c").GetPrevious(true, true)), "b2") << "a collapsed node is the last of its rows";
}

TEST_F(ListSheetTreeTest, AChildsIndexIsZeroBothForTheFirstAndForAStranger) {
    // It names the top node as its parent but was never inserted, so its 0 means "not found".
    const TestRow stranger{&fTop, "z", fJournal};
    EXPECT_EQ(fTop.IndexOfChild(&Find("a")), 0U);
    EXPECT_EQ(fTop.IndexOfChild(&stranger), 0U);
    EXPECT_EQ(fTop.IndexOfChild(nullptr), 0U);
    EXPECT_EQ(fTop.IndexOfChild(&Find("c")), 2U);
}

TEST_F(ListSheetTreeTest, SizesAddUpTheShownRows) {
    // Rows are 18 high and 40 + 8 a letter wide.
    EXPECT_EQ(Find("b21").GetTotalSize(), (IntPoint{64, 18}));
    // The width is that of the widest row, "b21": 40 + 3 * 8 = 64.
    EXPECT_EQ(Find("b").GetTotalSize(), (IntPoint{64, 4 * 18})) << "b, b1, b2 and b21";
    // The content leaves out the node's own row, which the total size counts: a, b, b1, b2, b21
    // and c make 6.
    EXPECT_EQ(fTop.GetContentSize(), (IntPoint{64, 6 * 18}));

    auto& b21 = dynamic_cast<TestRow&>(Find("b21"));
    b21.fHeight = 40;
    EXPECT_EQ(fTop.GetContentSize().y, 6 * 18) << "known until it is invalidated";
    b21.InvalidateSize();
    EXPECT_EQ(fTop.GetContentSize().y, 5 * 18 + 40) << "invalidation climbs through the expanded nodes";

    Find("b").AsNode()->SetExpanded(false);
    b21.fHeight = 18;
    b21.InvalidateSize();
    EXPECT_EQ(fTop.GetContentSize().y, 3 * 18) << "a collapsed node counts its own row only";

    b21.fHeight = 70000;
    b21.InvalidateSize();
    // True tells that the measured size differs from the kept one. The same measure again gives
    // false, although 70000 was cut to 4464.
    EXPECT_TRUE(b21.UpdateSize());
    EXPECT_EQ(b21.GetSize().y, 70000 - 65536) << "row sizes are kept in 16 bits";
    EXPECT_FALSE(b21.UpdateSize());
}

TEST_F(ListSheetTreeTest, ANodeWithoutChildrenCannotBeExpanded) {
    TestNode empty{nullptr, "empty", fJournal, {}};
    // Expanding loads the children first; as none turn up, the node counts as loaded but stays
    // collapsed.
    empty.SetExpanded(true);
    EXPECT_TRUE(empty.AreChildrenLoaded());
    EXPECT_FALSE(empty.IsExpanded());
}

TEST_F(ListSheetTreeTest, AFailedFillLeavesTheChildrenToBeMadeAgain) {
    TestNode node{nullptr, "n", fJournal, {Row("x"), Row("y")}};
    // The flag resets itself when it throws, so the second attempt succeeds. Both attempts count
    // as fills, hence 2.
    node.fFailNextFill = true;
    EXPECT_THROW(node.SetExpanded(true), std::runtime_error);
    EXPECT_FALSE(node.AreChildrenLoaded());
    EXPECT_FALSE(node.IsExpanded());

    node.SetExpanded(true);
    EXPECT_TRUE(node.IsExpanded());
    EXPECT_EQ(node.GetChildCount(), 2U);
    EXPECT_EQ(node.fFills, 2);
}

TEST_F(ListSheetTreeTest, ChildrenAreMadeOnceUntilForgotten) {
    auto& b = dynamic_cast<TestNode&>(*Find("b").AsNode());
    // The fixture expanded "b", so its children are already made and there is nothing to load.
    EXPECT_FALSE(b.LoadChildren());
    b.RemoveAllChildren(false, Repaint::Later);
    EXPECT_EQ(b.GetChildCount(), 0U);
    EXPECT_FALSE(b.LoadChildren()) << "emptied, but still loaded";
    EXPECT_EQ(b.GetContentSize(), (IntPoint{}));

    EXPECT_TRUE(b.ReloadChildren());
    EXPECT_EQ(b.GetChildCount(), 2U);
    EXPECT_EQ(b.fFills, 2);
    // Unloading, unlike removing, forgets that the children were made. Asking for the count does
    // not bring them back, but asking for the size does: "b1" and a new, collapsed "b2".
    b.UnloadChildren();
    EXPECT_EQ(b.GetChildCount(), 0U);
    EXPECT_EQ(b.GetContentSize().y, 2 * 18) << "the next question fills it again";
}

TEST_F(ListSheetTreeTest, LoadingTheExpandedRowsStopsBelowTheCollapsedOnes) {
    TestNode outer{nullptr, "o", fJournal, {Node("open", {Row("x")}), Node("shut", {Node("inner", {Row("y")})})}};
    // A collapsed node still gets its own children, but nothing below them. The answer tells
    // whether anything was loaded.
    EXPECT_TRUE(outer.LoadExpanded());
    auto& open = dynamic_cast<TestNode&>(outer.GetChild(0));
    auto& shut = dynamic_cast<TestNode&>(outer.GetChild(1));
    EXPECT_FALSE(open.AreChildrenLoaded()) << "below a collapsed node";

    outer.SetExpanded(true);
    EXPECT_TRUE(outer.LoadExpanded());
    EXPECT_TRUE(shut.AreChildrenLoaded()) << "a collapsed node's own rows";
    auto& inner = dynamic_cast<TestNode&>(shut.GetChild(0));
    EXPECT_FALSE(inner.AreChildrenLoaded());
    EXPECT_FALSE(outer.LoadExpanded()) << "nothing more to load";

    // LoadTree goes on through collapsed nodes, so it reaches "inner" too.
    EXPECT_TRUE(outer.LoadTree());
    EXPECT_TRUE(inner.AreChildrenLoaded());
    EXPECT_FALSE(outer.LoadTree());
}

TEST_F(ListSheetTreeTest, ChildrenMoveWithinTheirNodeOnly) {
    CListSheetSlot& a = Find("a");
    CListSheetSlot& c = Find("c");
    fTop.MoveChild(a, 3, false, Repaint::Later);
    EXPECT_EQ(fTop.IndexOfChild(&a), 0U) << "the count is no index";
    // From a, b, c this makes b, c, a.
    fTop.MoveChild(a, 2, false, Repaint::Later);
    EXPECT_EQ(fTop.IndexOfChild(&a), 2U);
    EXPECT_EQ(fTop.IndexOfChild(&c), 1U);
    fTop.MoveChild(Find("b1"), 0, false, Repaint::Later);
    EXPECT_EQ(NameOf(&fTop.GetChild(0)), "b") << "not a child of this node";

    fTop.RemoveChild(c, false, Repaint::Later);
    // Inserting clamps the index where moving ignores it: b, a becomes b, a, d, and "e" then goes
    // in front.
    fTop.InsertChild(std::make_unique<TestRow>(&fTop, "d", fJournal), 99, false, Repaint::Later);
    fTop.PrependChild(std::make_unique<TestRow>(&fTop, "e", fJournal), false, Repaint::Later);
    std::string names;
    for (std::uint32_t index = 0; index < fTop.GetChildCount(); ++index) {
        names += NameOf(&fTop.GetChild(index));
    }
    EXPECT_EQ(names, "ebad");
}

TEST_F(ListSheetTreeTest, SelectingANodeThatSelectsItsChildrenSelectsThemAlike) {
    class Group : public TestNode {
    public:
        using TestNode::TestNode;
        bool SelectsChildren() const override { return true; }
    };
    Group group{nullptr, "g", fJournal, {Row("x"), Row("y")}};
    // The group is never expanded here, so its children are made on demand and still carry its
    // selection.
    group.SetSelected(true);
    EXPECT_TRUE(group.GetChild(0).IsSelected());
    EXPECT_TRUE(group.GetChild(1).IsSelected());
    group.SetSelected(false);
    EXPECT_FALSE(group.GetChild(1).IsSelected());

    fTop.SetSelected(true);
    EXPECT_FALSE(Find("a").IsSelected()) << "a plain node selects itself only";
}

}  // namespace
}  // namespace Orvix
