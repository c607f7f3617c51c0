// Editing a block that holds UTF-16 units, such as CStr::ToUTF16 fills.
#pragma once

#include "core/memory/block.h"

namespace Orvix {

inline void InsertUnit(CBlock& block, std::size_t index, wchar_t unit) {
    block.InsertBytes(index * sizeof unit, std::as_bytes(std::span{&unit, 1}));
}

inline void AppendUnit(CBlock& block, wchar_t unit) {
    InsertUnit(block, block.As<wchar_t>().size(), unit);
}

}  // namespace Orvix
