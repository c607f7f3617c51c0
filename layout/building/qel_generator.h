#pragma once

#include "core/base/scope_exit.h"
#include "layout/language/generator.h"
#include "layout/language/rapidpane_scope.h"
#include "layout/solver/view_proxy.h"

namespace Orvix {

class CViewBuildContext;

/// One generation: it owns the root scope and hands each view to the builder of its class. The context is attached
/// to it for as long as it lives.
class CQelGenerator final : public CGenerator {
public:
    enum class Mode { Build, MeasureOnly };

    CQelGenerator(CViewBuildContext& context, Mode mode);
    CQelGenerator(const CQelGenerator&) = delete;
    CQelGenerator& operator=(const CQelGenerator&) = delete;

    /// Defines the constants, reads the text and lays it out.
    ViewProxy Solve(std::string_view text);

    Mode GetMode() const { return fMode; }
    CExpressionScope& GetRootScope() { return fRootScope; }
    /// The properties of the view whose builder is at work, else null.
    const CExpressionScope* GetSource() const { return fSource; }

    void BeginView(std::string_view className, const CExpressionScope& header, CExpressionScope& properties) override;
    CView* EndView(std::string_view className, const CExpressionScope& properties, CView* parent) override;

private:
    CViewBuildContext& fContext;
    Mode fMode;
    CRapidpaneScope fRootScope{*this};
    const CExpressionScope* fSource = nullptr;
    ScopedValue<CQelGenerator*> fAttachment;
};

}  // namespace Orvix
