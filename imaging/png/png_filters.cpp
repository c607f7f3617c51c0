/*
 * Reverses PNG row filtering by adding to each byte a prediction made from decoded neighbours: the
 * same byte of the pixel to the left, above, and above left. Neighbours outside the pass count as
 * 0.
 */
#include "imaging/png/png_filters.h"

#include <cstdlib>

namespace Orvix {
namespace {

// The order gives the enumerators the filter type bytes of the PNG format, 0 to 4.
enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

struct Neighbors {
    int left;
    int up;
    int upLeft;
};

int PredictPaeth(Neighbors neighbors) {
    const auto [left, up, upLeft] = neighbors;
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    // Ties must favour left, then up, as in the encoder. For left 10, up 20 and upLeft 12 the
    // estimate is 18, the distances are 8, 2 and 6, and up wins.
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

}  // namespace

void UndoRowFilter(std::uint8_t filterType, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
                   std::size_t bytesPerPixel) {
    const auto addPredictions = [&](auto predict) {
        // Ascending order matters: the left neighbour must already be decoded.
        for (std::size_t i = 0; i < row.size(); ++i) {
            const bool hasLeft = i >= bytesPerPixel;
            const bool hasUp = !above.empty();
            // The sum wraps modulo 256, as the format requires: 200 + 100 gives 44.
            row[i] += predict(Neighbors{.left = hasLeft ? row[i - bytesPerPixel] : 0,
                                        .up = hasUp ? above[i] : 0,
                                        .upLeft = hasLeft && hasUp ? above[i - bytesPerPixel] : 0});
        }
    };

    switch (Filter{filterType}) {
        case Filter::None: return;
        case Filter::Sub: return addPredictions([](Neighbors neighbors) { return neighbors.left; });
        case Filter::Up: return addPredictions([](Neighbors neighbors) { return neighbors.up; });
        case Filter::Average:
            return addPredictions([](Neighbors neighbors) { return (neighbors.left + neighbors.up) / 2; });
        case Filter::Paeth: return addPredictions(PredictPaeth);
    }
}

}  // namespace Orvix
