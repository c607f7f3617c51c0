/*
 * Checks how definition text becomes views: measuring, layout, creation, and the state left behind
 * after an error. The fixture registers its own builder, which writes each step to a log, so the
 * order of steps can be compared as text. Measuring goes on while the text is read and creation
 * follows at the end, which is why faulty text creates nothing.
 */
#include "core/memory/block.h"
#include "layout/language/qel_error.h"
#include "tests/layout/fake_class.h"

#include <gtest/gtest.h>

#include <deque>

namespace Orvix {
namespace {

using Log = std::vector<std::string>;

/// Builds the class "V" as a pane with a natural size of 30 by 10. A view is just its name.
class Generation : public testing::Test {
protected:
    // Valid just for pointers from MakeView(), which are strings in disguise and must never be
    // used as real views.
    static std::string NameOf(CView* view) { return view ? *reinterpret_cast<std::string*>(view) : "none"; }

    CView* MakeView(std::string name) { return reinterpret_cast<CView*>(&views.emplace_back(std::move(name))); }

    void Measure(CViewBuildContext& context) {
        log.push_back((context.IsMeasuringOnly() ? "only measure " : "measure ") + GetName(context));
        LayoutAttributes& attributes = context.GetAttributes();
        // Sizes given in the text win over the natural ones.
        attributes.width = attributes.width.value_or(30);
        attributes.height = attributes.height.value_or(10);
        attributes.AddCushions();
    }

    CView* Create(CView* parent, const CViewBuildContext& context) {
        if (context.GetBool("fails", false)) throw std::runtime_error("refused");
        log.push_back("create " + GetName(context) + " in " + NameOf(parent));
        frames.push_back(context.GetAttributes().GetFrame());
        return MakeView(GetName(context));
    }

    static std::string GetName(const CViewBuildContext& context) {
        return std::string{context.GetString("name", "?").GetBytes()};
    }

    Log log;
    // A deque leaves its elements in place as it grows, so view pointers handed out earlier stay
    // valid.
    std::deque<std::string> views;
    std::vector<IntRect> frames;
    CViewBuildContext context;
    // Its functions use the members above, so it is declared last and unregistered first.
    const FakeClass v{
        "V",
        {.measure = std::bind_front(&Generation::Measure, this), .create = std::bind_front(&Generation::Create, this)}};
};

TEST_F(Generation, MeasuresAllInTextOrderThenCreatesTopDown) {
    CView* top =
        context.Generate("V(name: 'a') { V(name: 'b') { V(name: 'c'); } v() { V(name: 'd'); } V(name: 'e'); }");
    EXPECT_EQ(NameOf(top), "a");
    // The lower-case v() is an unknown class: it leaves no trace in the log, but its child is
    // still built, without a parent.
    EXPECT_EQ(log, (Log{"measure a", "measure b", "measure c", "measure d", "measure e", "create a in none",
                        "create b in a", "create c in b", "create d in none", "create e in a"}));
    EXPECT_EQ(context.Generate("Unknown();"), nullptr);
}

TEST_F(Generation, GivesViewsWithoutAParentThatOfTheSite) {
    CViewBuildContext{{.parent = MakeView("site")}}.Generate("V(name: 'a') { V(name: 'b'); }");
    EXPECT_EQ(log, (Log{"measure a", "measure b", "create a in site", "create b in a"}));
}

TEST_F(Generation, LaysOutCushionedBoxesAndCreatesViewsInsideThem) {
    context.Generate(
        "cushion = 1; A(placement: place_row) { V(width: 40, cushion_left: 2, cushion_x: 3); V(cushion_y: 4); }");
    // The more specific cushion wins, so the first view starts at 2 and ends at 2 + 40 = 42. Its
    // right cushion of 3 and the general 1 of its neighbour lead to 46, and the natural width of
    // 30 to 76.
    EXPECT_EQ(frames, (std::vector<IntRect>{{2, 4, 42, 14}, {46, 4, 76, 14}}));
}

TEST_F(Generation, LaysOutWithTheMarginsThatABuilderAdds) {
    const FakeClass frame{"Frame", {.measure = [](CViewBuildContext& c) { c.GetAttributes().marginTop = 12; }}};
    // The natural height of 10 plus the margin of 12 gives 22.
    EXPECT_EQ(context.MeasureOnly("Frame() { V(name: 'a'); }"), (IntPoint{30, 22}));
    EXPECT_EQ(log, Log{"only measure a"});
    EXPECT_FALSE(context.IsMeasuringOnly());
}

TEST_F(Generation, CreatesNothingFromFaultyTextAndCanLoadAgain) {
    EXPECT_THROW(context.Generate("V(name: 'a') { V(name: 'b') ? }"), CQelError);
    EXPECT_EQ(log, (Log{"measure a", "measure b"}));

    EXPECT_THROW(context.Generate("V(name: 'a', fails: true);"), std::runtime_error);
    // The failed load must not leave its properties behind in the context.
    EXPECT_EQ(context.FindString("name"), std::nullopt);
    // A constant defined between loads is unknown to the next one.
    context.DefineConstant({"kOutsideALoad", 1});
    EXPECT_THROW(context.Generate("V(x: kOutsideALoad);"), CQelError);
    EXPECT_EQ(NameOf(context.Generate("V(name: 'c');")), "c");
}

TEST_F(Generation, LoadsBlocksAndResources) {
    // The text ends at the first zero byte, so the junk must not be parsed.
    constexpr char kPadded[] = "V(name: 'block');\0junk";
    CMemoryBlock block;
    EXPECT_THROW(context.GenerateFromBlock(block), CQelError);
    block.AssignBytes(std::as_bytes(std::span{kPadded}));
    EXPECT_EQ(NameOf(context.GenerateFromBlock(block)), "block");

    EXPECT_EQ(NameOf(context.GenerateFromResourceName("sample.QEL")), "named");
    EXPECT_EQ(NameOf(context.GenerateFromResourceId(7)), "numbered");
    EXPECT_EQ(context.GenerateFromResourceName("Missing.qel"), nullptr);
    EXPECT_EQ(context.GenerateFromResourceId(8), nullptr);
    // An empty resource is an error, whereas a missing one gives null.
    EXPECT_THROW(context.GenerateFromResourceName("Empty.qel"), CQelError);
}

TEST(BuilderRegistry, LetsTheLatestBuilderOfAClassDeclareConstantsOverTheSharedOnes) {
    const FakeClass replaced{"K", {.declare = [](CViewBuildContext&) { ADD_FAILURE(); }}};
    const FakeClass latest{"K", {.declare = [](CViewBuildContext& c) { c.DefineConstant({"kOn", 232}); }}};
    // The text has no K, yet the constant that its builder declares is in reach.
    EXPECT_EQ(ReadX("V(x: kOn);"), 232);
}

}  // namespace

}  // namespace Orvix
