#pragma once

#include "host/program/caller_path.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace StandIn {

/// What the command line asks for.
struct Options {
    bool wantsHelp = false;
    bool isSilent = false;
    /// Empty for the sample bracket.
    std::vector<CallerPath> images;
    /// A .png, .tif or .pfm file; the depth chosen in the end may turn a picture into a float map and back.
    CallerPath output{"merged.png"};
    std::optional<CallerPath> report;
    /// 16 unless given, or 32 for a .pfm output.
    int depth = 16;
    bool isDepthGiven = false;
    /// In seconds; empty when the files are to tell.
    std::vector<double> times;
    std::optional<int> ghostReference;
};

/// The arguments are UTF-8, without the program's name. Throws BadInput.
Options ParseOptions(std::span<const std::string> arguments);

std::string_view GetHelpText();

}  // namespace StandIn
