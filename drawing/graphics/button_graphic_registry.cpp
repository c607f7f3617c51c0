/*
 * Creates button looks by two routes: a style searches a fixed table, and a name searches a
 * registry that starts empty. The table reaches the registry only through
 * RegisterStandardButtonGraphics, so until that runs, even a standard name finds nothing unless it
 * was registered separately. Both routes return a new object that the caller owns.
 */
#include "drawing/graphics/button_graphic_registry.h"

#include "drawing/graphics/button_looks.h"

#include <algorithm>
#include <map>
#include <string>

namespace Orvix {
namespace {

using ButtonGraphicRegistry = std::map<std::string, ButtonGraphicFactory, std::less<>>;

// Built at the first call, so registration works even during the start-up of other static objects.
ButtonGraphicRegistry& GetRegistry() {
    static ButtonGraphicRegistry registry;
    return registry;
}

template <class Graphic>
std::unique_ptr<CButtonGraphic> Create() {
    return std::make_unique<Graphic>();
}

struct StandardLook {
    ButtonStyle style;
    std::string_view className;
    ButtonGraphicFactory create;
};

constexpr StandardLook kStandardLooks[] = {
    {kButtonStyle_Default, "CButtonGraphic", Create<CButtonGraphic>},
    {kButtonStyle_Bevel, "CBevelButtonGraphic", Create<CBevelButtonGraphic>},
    {kButtonStyle_Disclosure, "CDisclosureButtonGraphic", Create<CDisclosureButtonGraphic>},
    {kButtonStyle_Tool, "CToolButtonGraphic", Create<CToolButtonGraphic>},
    {kButtonStyle_None, "CEmptyButtonGraphic", Create<CEmptyButtonGraphic>},
};

}  // namespace

std::unique_ptr<CButtonGraphic> CreateButtonGraphic(ButtonStyle style) {
    const auto* const look = std::ranges::find(kStandardLooks, style, &StandardLook::style);
    // Styles without a row, such as kButtonStyle_Push, end here.
    if (look == std::end(kStandardLooks)) return Create<CButtonGraphic>();
    return look->create();
}

std::unique_ptr<CButtonGraphic> CreateButtonGraphicByName(std::string_view className) {
    const auto entry = GetRegistry().find(className);
    if (entry == GetRegistry().end()) return Create<CButtonGraphic>();
    return entry->second();
}

Insets GetButtonStyleContentOffset(ButtonStyle style) {
    // The look is made only to be asked, and is destroyed when the statement ends.
    return CreateButtonGraphic(style)->GetContentOffset();
}

void RegisterButtonGraphic(std::string_view className, ButtonGraphicFactory factory) {
    // Since emplace never overwrites, replacing a factory means unregistering its name first.
    GetRegistry().emplace(className, factory);
}

void UnregisterButtonGraphic(std::string_view className) {
    GetRegistry().erase(std::string{className});
}

void RegisterStandardButtonGraphics() {
    for (const StandardLook& look : kStandardLooks) {
        RegisterButtonGraphic(look.className, look.create);
    }
}

}  // namespace Orvix
