/*
 * Solves whole layouts and compares the boxes that the solver hands to the views. Solve registers
 * a fake class V whose create function writes down its box, so V marks the views to check, while A
 * takes part in the layout without being printed. Positions are relative to the parent. A
 * container without a given size grows to fit its children, margins and spacing.
 */
#include "tests/layout/fake_class.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Orvix {
namespace {

/// "left,top widthxheight" of each view of the class V, in the order of creation.
std::string Solve(const std::string& text) {
    std::ostringstream boxes;
    // The callback writes to boxes through a reference, so boxes is declared first and outlives v.
    // It returns nullptr because the box is all that is recorded.
    const FakeClass v{"V", {.create = [&](CView*, CViewBuildContext& context) -> CView* {
                          const LayoutAttributes& box = context.GetAttributes();
                          if (boxes.tellp() > 0) boxes << " | ";
                          // value() throws if the solver left a side open, so a missing number
                          // cannot pass for 0.
                          boxes << box.left.value() << ',' << box.top.value() << ' ' << box.width.value() << 'x'
                                << box.height.value();
                          return nullptr;
                      }}};
    CViewBuildContext{}.Generate(text);
    return boxes.str();
}

struct Case {
    // Printed when the case fails.
    const char* why;
    const char* text;
    const char* expected;
};

void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Solve(c.text), c.expected) << c.why;
    }
}

// clang-format off
TEST(LayoutSolver, ArrangesColumns) {
    // With a height of 100 the spare 36 is split into parts of 9, one above and one below each
    // child, so they start at 5 + 9 = 14 and 34 + 9 + 4 + 9 = 56. A filling child takes what is
    // left: 100 - 30 - 6 - 6 = 58. Across, centring ignores the margins, (100 - 21) / 2 = 39, and
    // a right child stops at the left margin's distance, 100 - 21 - 3 = 76.
    Check({
        {"grows to hold its children",
         "V(spacing: 4, margin: 5) { V(width: 10, height: 20); V(width: 40, height: 30); }",
         "0,0 50x64 | 5,5 10x20 | 5,29 40x30"},
        {"centres them in shares of the spare height",
         "V(height: 100, spacing: 4, margin: 5) { V(height: 20); V(height: 30); }",
         "0,0 10x100 | 5,14 0x20 | 5,56 0x30"},
        {"top, fill, bottom",
         "A(height: 100, spacing: 2, margin_bottom: 6) { height = 10;"
         "  V(vertical: align_top); V(vertical: align_fill); V(vertical: align_bottom); V(vertical: align_bottom); }",
         "0,0 0x10 | 0,12 0x58 | 0,72 0x10 | 0,84 0x10"},
        {"bottom counts only at the end",
         "A(height: 100) { height = 10; V(vertical: align_bottom); V(vertical: align_top); }",
         "0,0 0x10 | 0,10 0x10"},
        {"across; right keeps the left margin's distance",
         "A(width: 100, margin_left: 3, margin_right: 7) { width = 21; height = 10;"
         "  V(inset: 8); V(horizontal: align_fill); V(horizontal: align_center);"
         "  V(horizontal: align_proportional); V(horizontal: align_right); }",
         "11,0 21x10 | 3,10 90x10 | 39,20 21x10 | 39,30 21x10 | 76,40 21x10"},
        {"an inset widens it, unless the child is centred",
         "V() { V(width: 20, inset: 5); A(width: 20, inset: 50, horizontal: align_center); }",
         "0,0 25x0 | 5,0 20x0"},
        {"an unknown placement is placed as a column but not measured",
         "V(placement: 7) { height = 10; V(); V(); }",
         "0,0 0x0 | 0,0 0x10 | 0,10 0x10"},
    });
}

TEST(LayoutSolver, ArrangesRows) {
    // In "left, centre, fill" the spare 71 gives 35 to each of the last two children. The centred
    // one puts 17 before itself and 18 after, landing at 27; the filling one starts at 55 and is
    // 10 + 35 = 45 wide, with one unit lost to rounding. Across a row, centring respects the
    // margins: 4 + (40 - 10) / 2 = 19. For baselines, a top inset of 4 against 15 lowers the
    // second child by 11.
    Check({
        {"grows to hold its children",
         "V(placement: place_row, spacing: 3, margin: 9, margin_width: 2, margin_top: 1) {"
         "  V(width: 10, height: 20); V(width: 30, height: 5); }",
         "0,0 47x30 | 2,1 10x20 | 15,8 30x5"},
        {"fill and right",
         "A(placement: place_row, width: 200) {"
         "  V(width: 50, horizontal: align_fill); V(width: 30, horizontal: align_right); }",
         "0,0 170x0 | 170,0 30x0"},
        {"left, centre, fill",
         "A(placement: place_row, width: 101) { width = 10;"
         "  V(); V(horizontal: align_center); V(horizontal: align_fill); }",
         "0,0 10x0 | 27,0 10x0 | 55,0 45x0"},
        {"proportional: first, middle, last",
         "A(placement: place_row, width: 105, child_horizontal: align_proportional) { width = 10; V(); V(); V(); }",
         "0,0 10x0 | 48,0 10x0 | 95,0 10x0"},
        {"a single proportional child stays at the start",
         "A(placement: place_row, width: 100, margin: 4) { V(width: 10, horizontal: align_proportional); }",
         "4,4 10x0"},
        {"across; proportional is left alone",
         "A(placement: place_row, height: 50, margin_top: 4, margin_bottom: 6) { height = 10;"
         "  V(vertical: align_top); V(); V(vertical: align_bottom); V(vertical: align_fill);"
         "  V(vertical: align_proportional); }",
         "0,4 0x10 | 0,19 0x10 | 0,34 0x10 | 0,4 0x40 | 0,0 0x10"},
        {"baselines",
         "V(placement: place_row, child_vertical: align_top) {"
         "  V(height: 20, top_inset: 15); V(height: 20, top_inset: 4); }",
         "0,0 0x31 | 0,0 0x20 | 0,11 0x20"},
        {"reversed, for creation too",
         "A(placement: place_row, reverse: true) { V(width: 10); V(width: 20); }",
         "0,0 20x0 | 20,0 10x0"},
        {"an unknown alignment keeps its room but is not moved",
         "A(placement: place_row, width: 100) { width = 10;"
         "  V(); V(horizontal: 9); V(); V(horizontal: align_right); V(horizontal: 9); }",
         "0,0 10x0 | 0,0 10x0 | 20,0 10x0 | 80,0 10x0 | 0,0 10x0"},
    });
}

TEST(LayoutSolver, StacksOverlays) {
    // Children share one origin instead of following each other, so the container needs the
    // largest width and the largest height plus margins: 30 + 4 by 40 + 4.
    Check({
        {"children fill",
         "V(placement: place_offscreen, margin: 2) { V(width: 10, height: 40); V(width: 30, height: 5); }",
         "0,0 34x44 | 2,2 30x40 | 2,2 30x40"},
        {"but only in height when told otherwise",
         "A(placement: place_offscreen, width: 50, height: 20, child_horizontal: align_left) { width = 10;"
         "  V(inset: 3); V(horizontal: align_center); V(horizontal: align_right); }",
         "3,0 10x20 | 20,0 10x20 | 40,0 10x20"},
    });
}

TEST(LayoutSolver, LinesUpLabels) {
    // A view with a short label is widened until the labels end at one line: 10 against 30 adds
    // 20, so 50 becomes 70. Through rows the position counts too: 4 + 20 has to reach 50, so the
    // first view grows by 26 to 46. Views without a label width keep their size.
    Check({
        {"in a column",
         "V(margin_left: 2) { V(width: 50, label_width: 10); V(width: 40, label_width: 30); V(width: 5); }",
         "0,0 72x0 | 2,0 70x0 | 2,0 40x0 | 2,0 5x0"},
        {"through rows, whether they fill or not",
         "A() { placement = place_row;"
         "  A(margin_left: 4) { V(width: 20, label_width: 20); V(width: 30); }"
         "  A(horizontal: align_fill) { V(width: 10, label_width: 10); V(width: 5); }"
         "  A() { V(width: 50, label_width: 50); V(width: 10); } }",
         "4,0 46x0 | 50,0 30x0 | 0,0 50x0 | 50,0 5x0 | 0,0 50x0 | 50,0 10x0"},
        {"not when centred",
         "A() { V(width: 50, label_width: 10, horizontal: align_center); V(width: 40, label_width: 30); }",
         "0,0 50x0 | 0,0 40x0"},
    });
}

TEST(LayoutSolver, ShiftsChildrenByOutsetsAndOffsets) {
    // Margin and outset overlap instead of adding up: the child stands at the larger, 4 against 1,
    // while the column stays 10 + 2 * 1 = 12 wide. The row's own outset of 2 covers part of the
    // child's 7, which leaves 5. Offsets act after placement, so the next view still starts at 10.
    Check({
        {"an outset beyond the margin moves the child without widening the column",
         "V(margin: 1) { V(width: 10, height: 10, outset: 4, outset_height: 2); }",
         "0,0 12x12 | 4,2 10x10"},
        {"the side's own outset wins in either spelling",
         "A() { V(outset: 1, outset_width: 2, left_outset: 3, outset_top: 5, top_outset: 9); }",
         "3,5 0x0"},
        {"a row takes only what exceeds its own outset",
         "A(placement: place_row, left_outset: 2) { V(left_outset: 7); }",
         "5,0 0x0"},
        {"offsets move one view; a given position does not",
         "A() { height = 10; V(left: 70, top: 70, left_offset: 3, top_offset: -2); V(); }",
         "3,-2 0x10 | 0,10 0x10"},
    });
}

TEST(LayoutSolver, FallsBackForKeysThatAreNotGiven) {
    // An unset number, or a text where a number is expected, counts as an absent key. Spacing then
    // falls back to gSpace and the top margin to margin, so the height is 1 + 2 + 6 + 3 + 1 = 13.
    // The last case adds 2147483647 three times, which wraps in 32 bits to 2147483645.
    Check({
        {"gSpace", "gSpace = 6; A() { V(); V(); }", "0,0 0x0 | 0,6 0x0"},
        {"a top-level key reaches every view, and beats the parent's default",
         "horizontal = align_right; height = 7; A(width: 20, child_horizontal: align_fill) { V(); }",
         "20,0 0x7"},
        {"unset is not given",
         "gSpace = 6; u = nothing + 0;"
         "V(width: 20, height: u, spacing: u, margin: 1, margin_top: 'x', reverse: u, child_horizontal: align_fill) {"
         "  V(height: 2, horizontal: u); V(height: 3, label_width: u); }",
         "0,0 20x13 | 1,1 18x2 | 1,9 18x3"},
        {"sums wrap", "V() { height = 2147483647; A(); A(); A(); }", "0,0 0x2147483645"},
    });
}
// clang-format on

}  // namespace

}  // namespace Orvix
