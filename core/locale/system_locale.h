#pragma once

#include <cstdint>

namespace Orvix {

/// The user's, as it was when first asked for.
char32_t GetDecimalSeparator();
/// The ANSI code page.
unsigned GetSystemCodePage();
/// The character set of the stock system font, as it was when first asked for.
std::uint8_t GetSystemFontCharset();

}  // namespace Orvix
