#pragma once

#include "host/scripting/descriptor.h"

namespace StandIn {

/// One line. An object shows its fields but not its class, a unit float only its number; what is not finite is null.
std::string ToJson(const Descriptor& descriptor);

}  // namespace StandIn
