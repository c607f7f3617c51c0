#pragma once

#include "core/platform/unique_handle.h"

#include <uxtheme.h>

namespace Orvix {

/// The entry points of the visual-style library, which is loaded on first use and kept until the module unloads.
/// Each is null when the system lacks it.
class VisualStyleApi {
    UniqueLibrary fLibrary;

    VisualStyleApi();

public:
    static const VisualStyleApi& Instance();

    decltype(::IsAppThemed)* const isAppThemed;
    decltype(::OpenThemeData)* const openThemeData;
    decltype(::CloseThemeData)* const closeThemeData;
    decltype(::DrawThemeBackground)* const drawThemeBackground;
    decltype(::GetThemeColor)* const getThemeColor;
};

}  // namespace Orvix
