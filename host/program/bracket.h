#pragma once

#include "host/images/exposure.h"
#include "host/program/options.h"
#include "host/system/sinks.h"

namespace StandIn {

/// The images that the options name, or the sample bracket, with complete exposure data.
/// Throws BadInput unless they can be merged without asking the user. `progress` hears of each file decoded, and
/// `note` of each setting that an image does not state and is taken from the others.
std::vector<Exposure> LoadBracket(const Options& options, const ProgressSink& progress = {}, const NoteSink& note = {});

}  // namespace StandIn
