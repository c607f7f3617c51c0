/*
 * Parses layout text into a tree of view proxies and solves it, with the registered builders doing
 * the work for each class. BeginView lets a builder measure and stores the result in the view's
 * properties; EndView reads properties back and has the builder create the view. Both pass the
 * attributes through the context, which holds one view's set at a time.
 */
#include "layout/building/qel_generator.h"

#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "layout/language/definition_parser.h"
#include "layout/solver/solver.h"

namespace Orvix {
namespace {

void RegisterLayoutConstants(CViewBuildContext& context) {
    for (const auto table : GetSharedConstantTables()) {
        context.DefineConstants(table);
    }
}

}  // namespace

CQelGenerator::CQelGenerator(CViewBuildContext& context, Mode mode)
    : fContext(context), fMode(mode), fAttachment(context.fGenerator, this) {}

ViewProxy CQelGenerator::Solve(std::string_view text) {
    // Constants come before the parse, so that the text can use them.
    RegisterLayoutConstants(fContext);
    BuilderRegistry::DeclareAllConstants(fContext);
    ViewProxy top = ParseDefinition(text, fRootScope);
    SolveLayout(top);
    return top;
}

void CQelGenerator::BeginView(std::string_view className, const CExpressionScope& header,
                              CExpressionScope& properties) {
    const ScopedValue source{fSource, &properties};
    // From the header's chain, so that variables of the root scope count as well.
    fContext.GetAttributes() = LayoutAttributes::ReadFrom(header);
    // A class without a builder is no error: its attributes are written back unmeasured, and
    // EndView returns null for it.
    if (const CViewBuilderBase* builder = BuilderRegistry::Find(className)) builder->MeasureView(fContext);
    fContext.GetAttributes().WriteTo(properties);
}

CView* CQelGenerator::EndView(std::string_view className, const CExpressionScope& properties, CView* parent) {
    const ScopedValue source{fSource, &properties};
    // Read afresh, because the context may hold another view's attributes by now.
    fContext.GetAttributes() = LayoutAttributes::ReadFrom(properties);
    const CViewBuilderBase* builder = BuilderRegistry::Find(className);
    // A view without a parent goes into the site's.
    return builder ? builder->CreateView(parent ? parent : fContext.GetSite().parent, fContext) : nullptr;
}

}  // namespace Orvix
