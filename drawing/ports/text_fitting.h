#pragma once

#include "core/text/str.h"
#include "drawing/ports/text_options.h"

#include <functional>

namespace Orvix {

using MeasureWidth = std::function<int(const CStr& text)>;

/// The text itself when it is no wider than `limit`, else as much of it as fits together with an ellipsis.
/// Empty when not even one character does.
CStr ShortenText(const CStr& text, int limit, TextTrim trim, const MeasureWidth& measure);

}  // namespace Orvix
