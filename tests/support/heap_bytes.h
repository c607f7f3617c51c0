// How much of the process's heaps is in use, for tests that look for what was not given back.
#pragma once

#include <cstddef>

namespace Orvix {

/// Under the heap checks a freed block waits a while, filled with a pattern, before it can be given out again, and a
/// walk of the heap still shows it as in use.
enum class WaitingBlocks { Counted, LeftOut };

/// The bytes that every heap of the process has given out and not taken back.
std::size_t GetHeapBytesInUse(WaitingBlocks waiting = WaitingBlocks::Counted);

}  // namespace Orvix
