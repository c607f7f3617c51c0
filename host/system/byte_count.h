#pragma once

#include <cstdint>
#include <string>

namespace StandIn {

/// In decimal gigabytes to a tenth, as "4.8 GB", as disks and memory are sold.
std::string FormatGigabytes(std::uint64_t bytes);

}  // namespace StandIn
