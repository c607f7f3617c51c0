#pragma once

#include "host/images/exposure.h"
#include "host/program/options.h"

namespace StandIn {

/// The images that the options name, or the sample bracket, with complete exposure data.
/// Throws BadInput unless they can be merged without asking the user.
std::vector<Exposure> LoadBracket(const Options& options);

}  // namespace StandIn
