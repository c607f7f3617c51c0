/*
 * Splits the run's text into source records and judges their exposure values. NeedsManualExposure
 * should come before the sort, which relies on values that can be ordered.
 */
#include "uifilter/plugin/source_records.h"

#include "engine/files/text_scanning.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Project {

std::vector<LXPiece> ParseSourceRecords(std::string_view text) {
    std::vector<LXPiece> sources;
    // "a\n\nb" gives three records at positions 0, 1 and 2.
    for (int position = 0; !text.empty(); ++position) {
        LXPiece& source = sources.emplace_back();
        source.ParseRecord(TakeUpTo(text, '\n'));
        source.SetListPosition(position);
    }
    return sources;
}

bool NeedsManualExposure(std::span<const LXPiece> sources) {
    // A negative or infinite setting gives a value that can be neither sorted nor merged.
    const auto isMissing = [](double value) { return value == 0 || !std::isfinite(value); };
    // Neighbours suffice: if no two differ, all are equal. The values 1, 1, 2 pass; a single
    // source or none does not.
    return std::ranges::any_of(sources, isMissing, &LXPiece::GetExposureValue) ||
           std::ranges::adjacent_find(sources, std::not_equal_to{}, &LXPiece::GetExposureValue) == sources.end();
}

void SortSourcesByEV(std::span<LXPiece> sources) {
    std::ranges::stable_sort(sources, std::greater{}, &LXPiece::GetExposureValue);
}

double ChooseReferenceEV(std::span<const LXPiece> sources) {
    // Of the sorted values 8, 6, 4, 2 this takes index 2, which is 4.
    return sources[sources.size() / 2].GetExposureValue();
}

}  // namespace Project
