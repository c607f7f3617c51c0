#pragma once

#include "layout/building/view_builder_base.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Orvix {

/// Owns the builders, by the class names that layout text uses, until the library is unloaded.
/// For the user-interface thread only.
class BuilderRegistry {
public:
    BuilderRegistry() = delete;

    /// Replaces an earlier builder of that name. Not during a load.
    static void Register(std::string_view className, std::unique_ptr<const CViewBuilderBase> builder);
    template <class Builder>
    static void Register(std::string_view className) {
        Register(className, std::make_unique<Builder>());
    }

    /// Null for an unknown class. Case matters.
    static const CViewBuilderBase* Find(std::string_view className);
    /// In the order of the names, until the visitor returns false.
    static void ForEach(const std::function<bool(std::string_view className, const CViewBuilderBase&)>& visitor);
    static void DeclareAllConstants(CViewBuildContext& context);
};

}  // namespace Orvix
