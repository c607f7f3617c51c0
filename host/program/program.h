#pragma once

#include <span>
#include <string>

namespace StandIn {

enum class ExitCode { Done = 0, Failed = 1, BadInput = 2 };

/// All of tonefuse-host.exe. The arguments are UTF-8, without the program's name.
ExitCode RunProgram(std::span<const std::string> arguments);

}  // namespace StandIn
