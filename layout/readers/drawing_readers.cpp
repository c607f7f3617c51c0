/*
 * Turns the numbers of a layout into fonts and colours, using a fallback for whatever the layout
 * leaves out.
 */
#include "layout/readers/drawing_readers.h"

#include "drawing/tools/draw_tools.h"

#include <algorithm>

namespace Orvix {

CFont FontReader::operator()(const CViewBuildContext& context) const {
    return FontForLayoutConstant(id(context, fallback));
}

CColor ColorReader::operator()(const CViewBuildContext& context, CColor fallback) const {
    const auto read = [&](const NumberReader& channel, std::int32_t current) {
        // Clamping has to precede the narrowing: 300 becomes 255, where a bare cast would give 44.
        return static_cast<std::uint8_t>(std::clamp(channel(context, current), 0, UINT8_MAX));
    };
    return {read(first, fallback.GetRed()), read(second, fallback.GetGreen()), read(third, fallback.GetBlue()),
            fallback.GetAlpha()};
}

}  // namespace Orvix
