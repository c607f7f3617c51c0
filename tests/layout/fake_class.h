#pragma once

#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvix {

/// A builder made of the test's own functions. Its class is an unknown one again once the scope is left.
class FakeClass {
public:
    struct Steps {
        std::function<void(CViewBuildContext&)> declare = {};
        std::function<void(CViewBuildContext&)> measure = {};
        std::function<CView*(CView*, CViewBuildContext&)> create = {};
    };

    FakeClass(std::string name, Steps steps) : fName(std::move(name)) {
        BuilderRegistry::Register(fName, std::make_unique<Builder>(std::move(steps)));
    }
    FakeClass(const FakeClass&) = delete;
    ~FakeClass() { BuilderRegistry::Register<CViewBuilderBase>(fName); }

private:
    struct Builder : CViewBuilderBase {
        explicit Builder(Steps given) : steps(std::move(given)) {}

        void DeclareConstants(CViewBuildContext& context) const override {
            if (steps.declare) steps.declare(context);
        }
        void MeasureView(CViewBuildContext& context) const override {
            if (steps.measure) steps.measure(context);
        }
        CView* CreateView(CView* parent, CViewBuildContext& context) const override {
            return steps.create ? steps.create(parent, context) : nullptr;
        }

        Steps steps;
    };

    std::string fName;
};

/// Loads the text, and gives what `read` gives while the last view of the class "V" is being created.
template <class Read>
auto ReadFromView(const std::string& text, Read read) {
    std::optional<std::invoke_result_t<Read, const CViewBuildContext&>> result;
    const FakeClass v{"V", {.create = [&](CView*, CViewBuildContext& context) -> CView* {
                          result.emplace(read(context));
                          return nullptr;
                      }}};
    CViewBuildContext{}.Generate(text);
    return result.value();
}

/// The property "x" of the last "V".
inline std::optional<std::int32_t> ReadX(const std::string& text) {
    return ReadFromView(text, [](const CViewBuildContext& context) { return context.FindInt("x"); });
}

}  // namespace Orvix
