/*
 * Runs layout texts through the parser and compares what comes out: the x that a view receives, or
 * the message of the error that stops the parse. GetError goes through
 * CViewBuildContext::Generate, while Hooks calls ParseDefinition itself, so that host functions
 * and an observer can be plugged in. The remaining tests pin the size limits, cut a text at each
 * byte to look for leaks, and record what the hooks are told.
 */
#include "layout/language/definition_parser.h"

#include "layout/building/qel_generator.h"
#include "tests/layout/allocation_count.h"
#include "tests/layout/fake_class.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Orvix {
namespace {

const std::string kSyntax = "Warning! (*definition == 0)";
const std::string kNotOneView = "Warning! (viewProxyList->size() == 1)";
const std::string kNoVariable = "Warning! (variable != NULL)";

// Gives the message of the std::logic_error that refuses the text, or an empty string when it is
// accepted. An exception of another type passes through and fails the test.
std::string GetError(const std::string& text) {
    try {
        CViewBuildContext{}.Generate(text);
        return {};
    } catch (const std::logic_error& error) {
        return error.what();
    }
}

std::string Repeat(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

// Assignments in a view's braces reach the views created after them and end with those braces, so
// the inner x = 2 does not outlast B. ReadX gives std::nullopt where V gets no x, as under A(x:
// 1), whose properties are not variables for its children.
TEST(QelParser, GivesEachViewTheVariablesAroundIt) {
    // step(10, 5, &a, &b, &c) yields 10, 15 and 20, hence 100000 + 1500 + 20 = 101520.
    // align_centers(3, 10, 21, &a, &b) centres sizes within the largest: 3 + (21 - 10) / 2 = 8 and
    // 3 + 0 = 3, hence 803.
    const struct {
        const char* text;
        std::optional<std::int32_t> x;
    } cases[] = {
        {"V(a: 10, x: a);", 10},
        {"V(x: 1, x: x + 1);", 2},
        {"A() { x = 1; V(); }", 1},
        {"A() { V(); x = 1; }", std::nullopt},
        {"A() { x = 1; B() { x = 2; V(); } }", 2},
        {"A() { x = 1; B() { x = 2; } V(); }", 1},
        {"A() { x = 1; V(x: 3); }", 3},
        {"A(x: 1) { V(); }", std::nullopt},
        {"x = 1; V();", std::nullopt},
        {"a = 1; V(x: a);", 1},
        {"A() { x = 1; V(x: nothing + 0); }", kUnsetNumber},
        {"step(10, 5, &a, &b, &c); V(x: a * 10000 + b * 100 + c);", 101520},
        {"align_centers(3, 10, 21, &a, &b); V(x: a * 100 + b);", 803},
        {"align_centers(0, -5, &a); V(x: a);", 2},
        {"step = 1; steps = 2; step(a: 1) { align_centers(); V(x: step + steps); }", 3},
        {"\t\r\n V \f( x\v: 4 ) { } \n", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadX(c.text), c.x) << c.text;
    }
}

// The message tells the refusals apart: broken grammar, an unknown variable, or a text that parses
// but does not yield exactly one top view. A(); B(); } has two views, yet fails on the stray
// brace, so the count comes last. A comparison must stand in parentheses and cannot be chained
// with its like, so both 1 < 2 and (1 < 2 < 3) are refused.
TEST(QelParser, RefusesMalformedText) {
    const struct {
        const char* text;
        const std::string& error;
    } cases[] = {
        {"", kNotOneView},
        {"a = 1;", kNotOneView},
        {"A(); B();", kNotOneView},
        {"a = align_centre; A();", kNoVariable},
        {"A(a: 1) { B(b: a); }", kNoVariable},
        {"A(); B(); }", kSyntax},
        {"A()", kSyntax},
        {"A() {};", kSyntax},
        {"A(a: 1,);", kSyntax},
        {"// note\nA();", kSyntax},
        {"A(a: 'open);", kSyntax},
        {"A(a: 'x' + 1);", kSyntax},
        {"A(a: 1.5);", kSyntax},
        {"A(a: 0x10);", kSyntax},
        {"A(\xE9: 1);", kSyntax},
        {"A(a: 1 < 2);", kSyntax},
        {"A(a: (1 < 2 < 3));", kSyntax},
        {"A(a: (1 == 1 == 1));", kSyntax},
        {"A(a: min(1));", kSyntax},
        {"A(a: dim(1, 2, 3));", kSyntax},
        {"A(a: f(b: 1));", kSyntax},
        {"step(1, 2); A();", kSyntax},
        {"align_centers(0, &a); A();", kSyntax},
        {"align_centers(0, 1, 2, &a); A();", kSyntax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetError(c.text), c.error) << c.text;
    }
}

TEST(QelParser, BoundsSizesAndNesting) {
    // One position, then count sizes and as many outputs: 100 sizes pass and 101 are refused.
    const auto align = [](int count) {
        return "align_centers(0" + Repeat(", 1", count) + Repeat(", &a", count) + "); A();";
    };
    EXPECT_EQ(GetError(align(100)), "");
    EXPECT_EQ(GetError(align(101)), kSyntax);

    // Four ways to nest: views, minus signs, parentheses and calls. 199 levels must parse, and
    // 50000 must end in a syntax error instead of a stack overflow; the exact limit between them
    // is left open.
    const auto nestings = [](int depth) {
        return std::array{Repeat("A() {", depth) + Repeat("}", depth), "A(a: " + Repeat("-", depth) + "1);",
                          "A(a: " + Repeat("(", depth) + "1" + Repeat(")", depth) + ");",
                          "A(a: " + Repeat("in(", depth) + "1" + Repeat(")", depth) + ");"};
    };
    for (const std::string& text : nestings(199)) {
        EXPECT_EQ(GetError(text), "") << text.substr(0, 10);
    }
    for (const std::string& text : nestings(50000)) {
        EXPECT_EQ(GetError(text), kSyntax) << text.substr(0, 10);
    }
}

TEST(QelParser, RefusesALayoutCutAtAnyByteAndLeaksNothing) {
    const std::string text = R"(gSpace = 4; step(0, 8, &none, &wide); align_centers(0, 20, 14, &box, &label);
        PDialog(window_title: '$$$/Title=Set EV', margin: wide, window_features: kWin_CanMove + kWin_CanTarget) {
            text_font = kFont_UISmall;
            CFramePane(placement: place_row, spacing: max(2, gSpace * (wide >= 8 && !none))) {
                CStaticText(text: 'f/', top_offset: label);
                CComboBox(text: '22.0', width: -(-75));
            }
        })";
    // The whole text is parsed once before counting, so that memory which a first run allocates
    // and keeps is already in the baseline.
    EXPECT_EQ(GetError(text), "");
    const long allocations = GetLiveAllocationCount();
    ASSERT_GT(allocations, 0);
    for (std::size_t length = 0; length < text.size(); ++length) {
        const std::string error = GetError(text.substr(0, length));
        // A cut right after a complete statement, such as the first assignment, leaves valid text
        // without a view, hence the second message.
        EXPECT_TRUE(error == kSyntax || error == kNotOneView) << length << ": " << error;
    }
    EXPECT_EQ(GetLiveAllocationCount(), allocations);
}

struct Hooks : IHostFunctionProvider, ISyntaxObserver {
    virtual ~Hooks() = default;

    // value() throws when the argument "of" is absent, so a call has to name it.
    std::int32_t Call(std::string_view name, const CExpressionScope& arguments) override {
        calls.emplace_back(name);
        return 2 * arguments.GetNumber("of").value();
    }
    void Notify(SyntaxEvent event, std::string_view piece) override { pieces[event].emplace_back(piece); }
    bool AreValuesWanted() const override { return valuesWanted; }

    ViewProxy Parse(std::string_view text) {
        CViewBuildContext context;
        CQelGenerator generator{context, CQelGenerator::Mode::Build};
        // The scope is built on the generator and the generator on the context, so they are
        // declared in this order and destroyed in reverse. The returned ViewProxy is read after
        // they are gone.
        CRapidpaneScope root{generator};
        return ParseDefinition(text, root, {.functions = this, .observer = this});
    }

    bool valuesWanted = true;
    std::vector<std::string> calls;
    std::map<SyntaxEvent, std::vector<std::string>> pieces;
};

TEST(QelParser, CallsHostFunctionsAndShowsPiecesToAnObserver) {
    using Pieces = std::vector<std::string>;
    Hooks hooks;
    const ViewProxy top = hooks.Parse(" A() { n = 3 ; B(x: twice(of: n) + 1); } ");
    // n is 3, so twice gives 6 and x becomes 7.
    EXPECT_EQ(top.children.at(0).properties.GetNumber("x"), 7);
    EXPECT_EQ(hooks.calls, Pieces{"twice"});
    EXPECT_EQ(hooks.pieces[SyntaxEvent::Assignment], Pieces{"n = 3 ;"});
    // The inner argument is reported before the property that contains it, because a property is
    // shown once its end has been reached.
    EXPECT_EQ(hooks.pieces[SyntaxEvent::Property], (Pieces{"of: n", "x: twice(of: n) + 1"}));
    EXPECT_EQ(hooks.pieces[SyntaxEvent::PropertyList].front(), "");
    EXPECT_EQ(hooks.pieces[SyntaxEvent::ViewHeader], (Pieces{"A()", "B(x: twice(of: n) + 1)"}));

    Hooks colouring;
    // With no values wanted, the text is parsed for its shape alone: the unknown variable raises
    // no error and twice is not called.
    colouring.valuesWanted = false;
    colouring.Parse("A(x: twice(of: unknown));");
    EXPECT_EQ(colouring.pieces[SyntaxEvent::LoneIdentifierValue], Pieces{"unknown"});
    EXPECT_TRUE(colouring.calls.empty());
}

}  // namespace

}  // namespace Orvix
