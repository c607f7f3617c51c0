#include "uifilter/exposure/ev_thumbnail.h"

#include "drawing/host_display/pixel_display.h"
#include "drawing/regions/draw_area.h"
#include "imaging/pixmaps/basic_pixmap.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"

#include <algorithm>

namespace Project {

using namespace Orvix;

void PEVThumbnail::OnDraw(const CDrawArea& area) {
    const PBrightstackUIPlugin* const plugin = GetPluginInstance();
    if (!fImage || !plugin) return;
    // Centred in the whole pane, not in the part being redrawn, so that a partial update draws it in the same place.
    const IntRect bounds = GetBounds();
    const IntRect image = fImage->GetBounds();
    const IntPoint offset{std::max(0, (bounds.GetWidth() - image.GetWidth()) / 2),
                          std::max(0, (bounds.GetHeight() - image.GetHeight()) / 2)};
    DisplayPixelsTiled(*plugin, *fImage, image, area.GetPort(), bounds.GetTopLeft() + offset, Lumetra::ImageMode::Rgb8,
                       DisplayMask::Ignore);
}

}  // namespace Project
