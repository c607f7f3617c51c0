#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace StandIn {

/// Takes the bytes of a file in their order, as they are made. What it throws ends the writing.
using ByteSink = std::function<void(std::string_view bytes)>;
/// Told the share of the work done, from 0 to 1, now and then.
using ProgressSink = std::function<void(double done)>;
/// Told a line for the user that is no failure, such as what was assumed.
using NoteSink = std::function<void(const std::string& note)>;

}  // namespace StandIn
