/*
 * Gives every tile of a new grid its own count, and clears the grid as well when the counts cannot
 * be allocated, so that the two still match.
 */
#include "imaging/tiling/pix_state.h"

#include "core/base/scope_exit.h"

namespace Orvix {

void CPixState::Clear() {
    fStepCounts = std::vector<int>();
    CPixGrid::Clear();
}

void CPixState::SetGrid(const IntRect& area, const IntRect& tile) {
    CPixGrid::SetGrid(area, tile);

    ScopeExit clearOnFailure{[this] { CPixState::Clear(); }};
    fStepCounts = std::vector<int>(static_cast<std::size_t>(GetColumnCount()) * GetRowCount());
    clearOnFailure.Dismiss();
}

}  // namespace Orvix
