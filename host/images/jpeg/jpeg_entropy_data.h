#pragma once

#include <string_view>

namespace StandIn {

/// Throws Failure where the coded pixels of a JPEG file are damaged: a code that no table holds, a block of more than
/// 64 coefficients, a restart out of its order, or data that ends before its last block. The system's decoder reads
/// such a file with no more than a warning, and gives a picture that is wrong from the damage on.
/// Only files coded with Huffman codes are checked, as a decoder reads them; bytes between a scan's data and the next
/// marker are let be, as decoders let them be. Throws std::bad_alloc where memory ran out.
void CheckJpegEntropyData(std::string_view file);

}  // namespace StandIn
