/*
 * Supplies the general message for exceptions that do not override GetMessage.
 */
#include "core/errors/exception.h"

namespace Orvix {

CStr CException::GetMessage() const {
    return "$$$/Orvix/Exception/Task=The operation could not be completed.";
}

}  // namespace Orvix
