/*
 * Keeps the builders in a single map that the registry's functions share, sorted by class name.
 */
#include "layout/building/builder_registry.h"

#include <map>
#include <string>

namespace Orvix {
namespace {

auto& GetBuilders() {
    // Created at the first call, so registering from another file's static initializer works. The
    // transparent std::less<> lets Find search by string_view without building a string.
    static std::map<std::string, std::unique_ptr<const CViewBuilderBase>, std::less<>> builders;
    return builders;
}

}  // namespace

void BuilderRegistry::Register(std::string_view className, std::unique_ptr<const CViewBuilderBase> builder) {
    // Replacing destroys the earlier builder, and pointers to it that Find has returned dangle.
    GetBuilders().insert_or_assign(std::string{className}, std::move(builder));
}

const CViewBuilderBase* BuilderRegistry::Find(std::string_view className) {
    const auto found = GetBuilders().find(className);
    return found == GetBuilders().end() ? nullptr : found->second.get();
}

void BuilderRegistry::ForEach(const std::function<bool(std::string_view, const CViewBuilderBase&)>& visitor) {
    for (const auto& [className, builder] : GetBuilders()) {
        if (!visitor(className, *builder)) return;
    }
}

void BuilderRegistry::DeclareAllConstants(CViewBuildContext& context) {
    ForEach([&](std::string_view, const CViewBuilderBase& builder) {
        builder.DeclareConstants(context);
        // Going on regardless lets every builder declare its constants.
        return true;
    });
}

}  // namespace Orvix
