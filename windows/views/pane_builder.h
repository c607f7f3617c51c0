#pragma once

#include "layout/building/view_build_context.h"
#include "layout/building/view_builder_base.h"
#include "windows/views/pane.h"

namespace Orvix {

/// The steps that the builders of all panes share: nothing is measured without a root, nor created without a parent.
class CPaneBuilderBase : public CViewBuilderBase {
public:
    void MeasureView(CViewBuildContext& context) const final;
    CView* CreateView(CView* parent, CViewBuildContext& context) const final;

protected:
    virtual void Measure(CView& root, CViewBuildContext& context) const = 0;
    virtual CPane& Create(CView& parent, CViewBuildContext& context) const = 0;
};

/// Builds a T(parent, context), after T's own or inherited MeasureForLayout:
///
///     BuilderRegistry::Register<CPaneBuilder<CSizeBox>>("CSizeBox");
template <class T>
class CPaneBuilder : public CPaneBuilderBase {
protected:
    void Measure(CView& root, CViewBuildContext& context) const override { T::MeasureForLayout(root, context); }
    CPane& Create(CView& parent, CViewBuildContext& context) const override { return parent.Add<T>(context); }
};

/// Registers "CView", "CContext" and "CPane".
void RegisterViewBuilders();

}  // namespace Orvix
