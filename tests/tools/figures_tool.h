#pragma once

#include <string>
#include <vector>

namespace StandIn {

/// Numbers separated by commas, as the figures tools take a curve or a bracket's times.
std::vector<double> ReadNumbers(const std::string& text);

/// Runs a figures tool's `run` inside the system's COM, where its imaging component decodes and encodes, and turns
/// what it throws into a line on standard error that begins with the tool's `name`, and status 1.
int RunFiguresTool(const char* name, int (*run)(int argc, char** argv), int argc, char** argv);

}  // namespace StandIn
