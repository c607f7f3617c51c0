#include "layout/language/definition_parser.h"

#include "layout/language/expression_parser.h"
#include "layout/language/qel_error.h"
#include "layout/language/wrapping_int.h"

#include <algorithm>
#include <vector>

namespace Orvix {
namespace {

constexpr std::string_view kStep = "step";
constexpr std::string_view kAlignCenters = "align_centers";
constexpr std::size_t kMaxAlignedSizes = 100;

/// Reads the statements of the top level or of one block.
class CStatementParser {
public:
    /// `parent` is the view whose block it is.
    CStatementParser(CTokenStream& tokens, CRapidpaneScope& scope, IHostFunctionProvider* functions,
                     const ViewProxy* parent)
        : fTokens(tokens),
          fScope(scope),
          fFunctions(functions),
          fParent(parent),
          fExpressions(tokens, scope, functions) {}

    /// Gives the views among them.
    std::vector<ViewProxy> ReadStatements();

private:
    void ReadStep();
    void ReadAlignCenters();
    std::vector<std::string_view> ReadTargets();
    void ReadAssignment();
    ViewProxy ReadView();
    std::vector<ViewProxy> ReadBlock(const ViewProxy& view);

    CTokenStream& fTokens;
    CRapidpaneScope& fScope;
    IHostFunctionProvider* fFunctions;
    const ViewProxy* fParent;
    CExpressionParser fExpressions;
};

std::vector<ViewProxy> CStatementParser::ReadStatements() {
    const auto listStart = fTokens.GetMark();
    std::vector<ViewProxy> views;
    while (fTokens.IsAt(TokenKind::Identifier)) {
        const auto start = fTokens.GetMark();
        if (fTokens.IsAtKeyword(kStep)) {
            ReadStep();
            fTokens.Report(SyntaxEvent::StepOrAlignStatement, start);
        } else if (fTokens.IsAtKeyword(kAlignCenters)) {
            ReadAlignCenters();
            fTokens.Report(SyntaxEvent::StepOrAlignStatement, start);
        } else if (fTokens.IsAt("=", 1)) {
            ReadAssignment();
        } else {
            views.push_back(ReadView());
            fTokens.Report(SyntaxEvent::ViewStatement, start);
        }
    }
    fTokens.Report(SyntaxEvent::StatementList, listStart);
    return views;
}

void CStatementParser::ReadStep() {
    const auto start = fTokens.GetMark();
    fTokens.Expect(kStep);
    fTokens.Expect("(");
    WrappingInt value = fExpressions.ReadExpression();
    fTokens.Expect(",");
    const WrappingInt increment = fExpressions.ReadExpression();
    fTokens.Expect(",");

    for (const std::string_view name : ReadTargets()) {
        fScope.SetNumber(name, value.Get());
        value += increment;
    }
    fTokens.Report(SyntaxEvent::StepStatement, start);
}

void CStatementParser::ReadAlignCenters() {
    const auto start = fTokens.GetMark();
    fTokens.Expect(kAlignCenters);
    fTokens.Expect("(");
    const WrappingInt base = fExpressions.ReadExpression();
    fTokens.Expect(",");
    std::vector<WrappingInt> sizes;
    while (!fTokens.IsAt("&")) {
        sizes.push_back(fExpressions.ReadExpression());
        fTokens.Expect(",");
    }
    const std::vector<std::string_view> names = ReadTargets();
    if (names.size() != sizes.size() || sizes.size() > kMaxAlignedSizes) throw CQelError::Syntax();

    const WrappingInt greatest = std::max(WrappingInt{}, std::ranges::max(sizes));
    for (std::size_t i = 0; i < names.size(); ++i) {
        fScope.SetNumber(names[i], ((greatest - sizes[i]) / 2 + base).Get());
    }
    fTokens.Report(SyntaxEvent::AlignStatement, start);
}

/// The end of a step or align statement: `&a, &b);`
std::vector<std::string_view> CStatementParser::ReadTargets() {
    std::vector<std::string_view> names;
    do {
        fTokens.Expect("&");
        names.push_back(fTokens.ExpectIdentifier());
    } while (fTokens.Accept(","));
    fTokens.Expect(")");
    fTokens.Expect(";");
    return names;
}

void CStatementParser::ReadAssignment() {
    const auto start = fTokens.GetMark();
    const std::string_view name = fTokens.ExpectIdentifier();
    fTokens.Expect("=");
    fScope.SetVariable(name, fExpressions.ReadValue({";"}));
    fTokens.Expect(";");
    fTokens.Report(SyntaxEvent::Assignment, start);
}

ViewProxy CStatementParser::ReadView() {
    const auto start = fTokens.GetMark();
    const std::string_view className = fTokens.ExpectIdentifier();
    const CExpressionScope header = fExpressions.ReadProperties();
    fTokens.Report(SyntaxEvent::ViewHeader, start);

    ViewProxy view = DescribeView(className, header, fParent, fScope.GetGenerator());
    if (!fTokens.Accept(";")) view.children = ReadBlock(view);
    fTokens.Report(SyntaxEvent::View, start);
    return view;
}

std::vector<ViewProxy> CStatementParser::ReadBlock(const ViewProxy& view) {
    const auto nested = fTokens.Nest();
    const auto start = fTokens.GetMark();
    fTokens.Expect("{");
    CRapidpaneScope blockScope = fScope.MakeBlockScope();
    std::vector<ViewProxy> children = CStatementParser{fTokens, blockScope, fFunctions, &view}.ReadStatements();
    fTokens.Expect("}");
    fTokens.Report(SyntaxEvent::Block, start);
    return children;
}

}  // namespace

ViewProxy ParseDefinition(std::string_view text, CRapidpaneScope& root, QelHooks hooks) {
    CTokenStream tokens{text, hooks.observer};
    std::vector<ViewProxy> views = CStatementParser{tokens, root, hooks.functions, nullptr}.ReadStatements();
    tokens.Expect(TokenKind::End);
    if (views.size() != 1) throw CQelError::NotOneTopView();
    return std::move(views.front());
}

}  // namespace Orvix
