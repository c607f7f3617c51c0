#pragma once

#include <cstdint>

namespace StandIn {

/// The most memory that the process could ever be given: the system's commit limit, or its physical memory where that
/// is larger, within the process's address space.
std::uint64_t GetMemoryLimit();

/// What the process could be given now.
std::uint64_t GetAvailableMemory();

}  // namespace StandIn
