#pragma once

#include <string>
#include <string_view>

namespace StandIn {

// Texts are UTF-8, and reach files and pipes as such.

/// To standard output, as it is.
void Print(std::string_view text);
/// To standard error, as one line after the program's name.
void Complain(std::string message);

}  // namespace StandIn
