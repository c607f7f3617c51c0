/*
 * Registers a builder for each of the three size bar classes under the class's name. They come
 * from one template, which defines the constants shared by the size bars and then a table that a
 * registration may pass in. Those tables only give further names to the shared snap values, so a
 * bar sees the same numbers whichever name a layout uses.
 */
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "layout/vocabulary/named_constants.h"
#include "panes/registration.h"
#include "panes/size_bars/size_bar.h"
#include "windows/views/pane_builder.h"

#include <array>
#include <span>

namespace Orvix {
namespace {

constexpr std::array kSizeBarConstants{
    NamedConstant{"kSizeBar_Vertical", kSizeBar_Vertical},   NamedConstant{"kSizeBar_Horizontal", kSizeBar_Horizontal},
    NamedConstant{"kSizeBar_SnapNone", kSizeBar_SnapNone},   NamedConstant{"kSizeBar_SnapLeft", kSizeBar_SnapLeft},
    NamedConstant{"kSizeBar_SnapRight", kSizeBar_SnapRight}, NamedConstant{"kSizeBar_LimitNone", kSizeBar_LimitNone},
    NamedConstant{"kSizeBar_LimitHard", kSizeBar_LimitHard}, NamedConstant{"kSizeBar_LimitSoft", kSizeBar_LimitSoft},
};
constexpr std::array kVerticalSizeBarConstants{
    NamedConstant{"kVerticalSizeBar_SnapNone", kSizeBar_SnapNone},
    NamedConstant{"kVerticalSizeBar_SnapLeft", kSizeBar_SnapLeft},
    NamedConstant{"kVerticalSizeBar_SnapRight", kSizeBar_SnapRight},
};
// Up and down reuse the left and right values, because a snap direction only tells which pane it
// points at: 1 is the first pane, here the top one, and 2 the second.
constexpr std::array kHorizontalSizeBarConstants{
    NamedConstant{"kHorizontalSizeBar_SnapNone", kSizeBar_SnapNone},
    NamedConstant{"kHorizontalSizeBar_SnapUp", kSizeBar_SnapLeft},
    NamedConstant{"kHorizontalSizeBar_SnapDown", kSizeBar_SnapRight},
};

/// The plain builder of a size bar class, which also defines the constants of every size bar and those of its own.
template <class T>
class CSizeBarBuilder final : public CPaneBuilder<T> {
public:
    // Keeps a view of the table, not a copy, so the array must outlive the builder; the constexpr
    // arrays above last for the whole program.
    explicit CSizeBarBuilder(std::span<const NamedConstant> own = {}) : fOwn(own) {}

    void DeclareConstants(CViewBuildContext& context) const override {
        context.DefineConstants(kSizeBarConstants);
        context.DefineConstants(fOwn);
    }

private:
    std::span<const NamedConstant> fOwn;
};

}  // namespace

void RegisterSizeBarBuilders() {
    BuilderRegistry::Register("CSizeBar", std::make_unique<CSizeBarBuilder<CSizeBar>>());
    BuilderRegistry::Register("CVerticalSizeBar",
                              std::make_unique<CSizeBarBuilder<CVerticalSizeBar>>(kVerticalSizeBarConstants));
    BuilderRegistry::Register("CHorizontalSizeBar",
                              std::make_unique<CSizeBarBuilder<CHorizontalSizeBar>>(kHorizontalSizeBarConstants));
}

}  // namespace Orvix
