#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace StandIn {

/// Makes pieces 0 to `count` on as many threads as the machine has cores, and hands each to `take` on the calling
/// thread, in their order, as soon as it and all before it are made. Only a few pieces are made ahead of the one that
/// is taken next, so that the memory stays small when taking is the slower side. When either throws, the threads stop
/// and the first exception is thrown again.
void MakePiecesInOrder(std::size_t count, const std::function<std::string(std::size_t index)>& make,
                       const std::function<void(std::size_t index, std::string&& piece)>& take);

}  // namespace StandIn
