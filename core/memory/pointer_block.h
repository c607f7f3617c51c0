#pragma once

#include "core/memory/block.h"

namespace Orvix {

/// A block of bytes in one plain allocation of the process heap.
class CPointerBlock final : public CBlockT<HeapResize, HeapRelease> {
public:
    using CBlockT::CBlockT;
};

}  // namespace Orvix
