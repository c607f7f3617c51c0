/*
 * Works out the products of all pairs of levels beforehand, so that scaling a level is one lookup.
 */
#include "imaging/kernels/blend_table.h"

namespace Orvix {

CBlendTable::CBlendTable() {
    constexpr int kOne = kLevelCount - 1;
    for (int a = 0; a < kLevelCount; ++a) {
        for (int b = 0; b < kLevelCount; ++b) {
            // Adding 127 rounds to nearest: 10 * 20 gives 327 / 255 = 1, not 0.
            fRows[a][b] = static_cast<std::uint8_t>((a * b + kOne / 2) / kOne);
        }
    }
}

const CBlendTable* TheBlendTable(IfMissing ifMissing) {
    static CServiceT<CBlendTable> service;
    return service.Get(ifMissing);
}

}  // namespace Orvix
