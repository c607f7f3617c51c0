// Languages go by locale names such as "en_US".
#pragma once

#include "core/platform/win32.h"
#include "core/text/str.h"

namespace Orvix {

/// The current process's language, or the framework's when there is no process.
CStr GetUILanguage();
/// What DetectLanguage gave for the user's interface language when this was first asked.
CStr GetFrameworkLanguage();
/// The language that the translation names, or else the one that serves the system's language.
CStr DetectLanguage(LANGID systemLanguage);

/// A face that has the language's script.
CStr GetUIFontFace(const CStr& language = GetUILanguage());
/// Raises a size in points to where the language's script can be read.
int ClampUIFontSize(int size, const CStr& language = GetUILanguage());

}  // namespace Orvix
