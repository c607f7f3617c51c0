/*
 * Registers the string field's builder and then the number field's in one call.
 */
#include "controls/fields/edit_number.h"
#include "controls/fields/edit_string.h"
#include "controls/registration.h"

namespace Orvix {

void RegisterFieldBuilders() {
    RegisterEditStringBuilder();
    RegisterEditNumberBuilder();
}

}  // namespace Orvix
