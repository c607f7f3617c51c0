#include "core/locale/system_locale.h"

#include "core/platform/win32.h"
#include "core/text/str.h"

#include <array>

namespace Orvix {
namespace {

char32_t ReadDecimalSeparator() {
    constexpr int kMaxLength = 16;
    std::array<wchar_t, kMaxLength> setting{};
    if (!::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, setting.data(), kMaxLength)) return U'.';

    const CStr text = CStr::CStrFromWide(setting.data());
    return text.HasText() ? text.Begin().GetChar() : U'.';
}

std::uint8_t ReadSystemFontCharset() {
    LOGFONTW font{};
    return ::GetObjectW(::GetStockObject(SYSTEM_FONT), sizeof font, &font) ? font.lfCharSet : DEFAULT_CHARSET;
}

}  // namespace

char32_t GetDecimalSeparator() {
    static const char32_t separator = ReadDecimalSeparator();
    return separator;
}

unsigned GetSystemCodePage() {
    return ::GetACP();
}

std::uint8_t GetSystemFontCharset() {
    static const std::uint8_t charset = ReadSystemFontCharset();
    return charset;
}

}  // namespace Orvix
