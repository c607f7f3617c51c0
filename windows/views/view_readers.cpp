/*
 * Turns layout properties into tips on a finished view and into the frame of a view that is still
 * being built, using a table that pairs each tip reader with its kind.
 */
#include "windows/views/view_readers.h"

#include "layout/readers/property_reader.h"
#include "windows/views/view.h"

namespace Orvix {
namespace {

constexpr struct {
    TextReader read;
    TipKind kind;
} kTipProperties[] = {
    {{"view_tip_win", "view_tip"}, TipKind::Hover},
    {{"view_tip_enabled_win", "view_tip_enabled"}, TipKind::HoverEnabled},
    {{"view_tip_disabled_win", "view_tip_disabled"}, TipKind::HoverDisabled},
    {{"view_help_win", "view_help"}, TipKind::Status},
    {{"view_help_enabled_win", "view_help_enabled"}, TipKind::StatusEnabled},
    {{"view_help_disabled_win", "view_help_disabled"}, TipKind::StatusDisabled},
};

}  // namespace

void ReadTipProperties(const CViewBuildContext& context, CView& view) {
    // Read once, so every tip of the view gets the same placement.
    const auto placement = static_cast<std::uint32_t>(context.GetInt("tip_placement", kTip_PlaceDefault));
    for (const auto& [read, kind] : kTipProperties) {
        // A missing property reads as the empty default, and an empty text adds no tip.
        if (const CStr text = read(context, CStr{}); !text.IsEmpty()) view.AddTipEx(text, kind, placement);
    }
}

IntRect ReadFrameInterior(const CViewBuildContext& context, const CView* parent) {
    const IntRect frame = context.GetAttributes().GetFrame();
    if (!parent) return frame;
    // A named interior takes the place of the solved box altogether.
    if (const auto kind = context.FindInt("frame_interior")) {
        return parent->GetConvertedContentFrame(static_cast<InteriorKind>(*kind));
    }
    // A solved left of 10 in a parent whose content frame starts at -200 gives -190.
    return frame.OffsetBy(parent->GetContentFrame().GetTopLeft());
}

}  // namespace Orvix
