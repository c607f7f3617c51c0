#pragma once

#include <span>
#include <string>

namespace StandIn {

/// Interrupted is what a shell reports for a program that an interrupt ended.
enum class ExitCode { Done = 0, Failed = 1, BadInput = 2, Interrupted = 130 };

/// All of tonefuse-host.exe. The arguments are UTF-8, without the program's name.
ExitCode RunProgram(std::span<const std::string> arguments);

}  // namespace StandIn
