// Makes a button's look from its style or from a class name. Whatever is unknown gives the plain look.
#pragma once

#include "drawing/graphics/button_graphic.h"

#include <memory>
#include <string_view>

namespace Orvix {

std::unique_ptr<CButtonGraphic> CreateButtonGraphic(ButtonStyle style);
std::unique_ptr<CButtonGraphic> CreateButtonGraphicByName(std::string_view className);
Insets GetButtonStyleContentOffset(ButtonStyle style);

using ButtonGraphicFactory = std::unique_ptr<CButtonGraphic> (*)();

/// A name that is taken keeps its factory. Entries outlive the services: they last until the module is unloaded.
void RegisterButtonGraphic(std::string_view className, ButtonGraphicFactory factory);
void UnregisterButtonGraphic(std::string_view className);
/// The framework's own looks, under the names of their classes.
void RegisterStandardButtonGraphics();

}  // namespace Orvix
