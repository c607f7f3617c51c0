#include "drawing/theme/visual_style_api.h"

#include "core/platform/activation_scope.h"

namespace Orvix {
namespace {

UniqueLibrary LoadThemeLibrary() {
    const CActivationScope activation;
    return UniqueLibrary{::LoadLibraryW(L"UxTheme.dll")};
}

}  // namespace

VisualStyleApi::VisualStyleApi()
    : fLibrary(LoadThemeLibrary()),
      isAppThemed(FindExport<decltype(::IsAppThemed)>(fLibrary.get(), "IsAppThemed")),
      openThemeData(FindExport<decltype(::OpenThemeData)>(fLibrary.get(), "OpenThemeData")),
      closeThemeData(FindExport<decltype(::CloseThemeData)>(fLibrary.get(), "CloseThemeData")),
      drawThemeBackground(FindExport<decltype(::DrawThemeBackground)>(fLibrary.get(), "DrawThemeBackground")),
      getThemeColor(FindExport<decltype(::GetThemeColor)>(fLibrary.get(), "GetThemeColor")) {}

const VisualStyleApi& VisualStyleApi::Instance() {
    static const VisualStyleApi api;
    return api;
}

}  // namespace Orvix
