/*
 * Feeds altered definitions to the loader, each into a new context so that nothing carries over,
 * and accepts a CQelError as a proper refusal.
 */
#include "layout/language/qel_error.h"
#include "tests/layout/fake_class.h"
#include "tests/support/mutations.h"

namespace Orvix {
namespace {

TEST(DefinitionMutations, AreRefusedOrBuilt) {
    // The seeds include edge cases of 32-bit arithmetic: a sum past 2147483647, the lowest number
    // divided by -1, and division and remainder by zero.
    const std::vector<std::string> seeds{
        "A(title: '$$$/Example/Title=Set EV', margin: 8, features: 1 + 2 * 4 - -3 / 2) {\n"
        "    gap = 4; wide = gap * 10 % 7;\n"
        "    V(x: wide, name: 'a', height: 120, width: 160 / gap, y: ((gap < 5) && !(wide == 3)));\n"
        "    B(spacing: gap) { V(x: (gap + 1) * -2); step(10, 5, &a, &b, &c); V(x: a * 10000 + b * 100 + c); }\n"
        "}\n",
        "step = 1; steps = 2; step(a: 1) { align_centers(3, 10, 21, &p, &q); V(x: min(step, steps, p) - max(q, 0)); }",
        "\t\r\n V \f( x\v: 2147483647 + 1, y: (-2147483647 - 1) / -1, z: dim(7, 9) % 0, w: in(3, 1, 3) / 0 ) { } \n",
    };
    // The values are dropped; asking for them is what matters, since it makes the altered
    // properties be looked up as numbers.
    const FakeClass v{"V", {.create = [](CView*, CViewBuildContext& context) -> CView* {
                          (void)context.FindInt("x");
                          (void)context.FindInt("y");
                          return nullptr;
                      }}};
    FeedMutations<CQelError>(seeds, [](std::string_view text) { CViewBuildContext{}.Generate(text); });
}

}  // namespace
}  // namespace Orvix
