/*
 * Makes a value from a text, packing a text of four bytes into its number as well.
 */
#include "layout/language/qel_value.h"

#include "core/base/four_char_code.h"

#include <climits>

namespace Orvix {

QelValue QelValue::FromText(std::string_view text) {
    if (text.size() != sizeof(FourCharCode)) return {kUnsetNumber, std::string{text}};

    FourCharCode code = 0;
    for (const unsigned char byte : text) {
        // The first byte ends up highest: "abcd" gives 0x61626364.
        code = code << CHAR_BIT | byte;
    }
    return {static_cast<std::int32_t>(code), std::string{text}};
}

}  // namespace Orvix
