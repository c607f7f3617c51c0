#pragma once

#include "core/services/service.h"

#include <array>
#include <cstdint>

namespace Orvix {

/// Every product of two 8-bit values in which 255 stands for 1: `table[a][b]` is a * b / 255, rounded.
class CBlendTable {
public:
    static constexpr int kLevelCount = 256;
    using Row = std::array<std::uint8_t, kLevelCount>;

    CBlendTable();

    const Row& operator[](std::uint8_t factor) const { return fRows[factor]; }

private:
    std::array<Row, kLevelCount> fRows;
};

const CBlendTable* TheBlendTable(IfMissing ifMissing = IfMissing::Create);

}  // namespace Orvix
