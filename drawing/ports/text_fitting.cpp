#include "drawing/ports/text_fitting.h"

#include <bit>

namespace Orvix {

namespace {

std::uint32_t CountKeptAtStart(std::uint32_t keptCount, TextTrim trim) {
    switch (trim) {
        case kTrim_Start: return 0;
        case kTrim_End: return keptCount;
        default: return (keptCount + 1) / 2;
    }
}

CStr Elide(const CStr& text, std::uint32_t keptCount, TextTrim trim, const CStr& ellipsis) {
    const std::uint32_t atStart = CountKeptAtStart(keptCount, trim);
    const std::uint32_t atEnd = keptCount - atStart;
    return text.Left(CStrIterator{text, atStart}) + ellipsis + text.Mid(CStrIterator{text, text.GetLength() - atEnd});
}

}  // namespace

CStr ShortenText(const CStr& text, int limit, TextTrim trim, const MeasureWidth& measure) {
    if (trim == kTrim_None || measure(text) <= limit) return text;

    const CStr ellipsis = CStr{"$$$/Orvix/Ellipsis=..."}.Localized();
    const std::uint32_t length = text.GetLength();
    CStr best;
    std::uint32_t keptCount = 0;
    for (std::uint32_t step = std::bit_floor(length); step != 0; step /= 2) {
        if (keptCount + step >= length) continue;
        CStr candidate = Elide(text, keptCount + step, trim, ellipsis);
        if (measure(candidate) <= limit) {
            best = std::move(candidate);
            keptCount += step;
        }
    }
    return best;
}

}  // namespace Orvix
