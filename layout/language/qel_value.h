#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Orvix {

/// The number of a text, of an unknown name and of whatever is computed from them.
inline constexpr std::int32_t kUnsetNumber = std::numeric_limits<std::int32_t>::min();

/// What a variable holds. A number has an empty text.
struct QelValue {
    static QelValue FromNumber(std::int32_t number) { return {number, {}}; }
    /// A text of exactly four bytes also carries them as a four-character code; any other has the unset number.
    static QelValue FromText(std::string_view text);

    std::int32_t number = kUnsetNumber;
    std::string text;
};

}  // namespace Orvix
