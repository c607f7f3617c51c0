/*
 * Ties the class names of the frame, group, switch and tab panes to the builders that create them,
 * so that a layout can ask for a pane by name.
 */
#include "layout/building/builder_registry.h"
#include "panes/frames/case_pane.h"
#include "panes/frames/frame_insert.h"
#include "panes/frames/frame_pane.h"
#include "panes/frames/group_pane.h"
#include "panes/frames/static_image.h"
#include "panes/frames/switch_pane.h"
#include "panes/frames/switch_popup.h"
#include "panes/frames/tabbed_frame.h"
#include "panes/frames/tabbed_pane.h"
#include "panes/registration.h"
#include "windows/views/pane_builder.h"

namespace Orvix {

// The compiler does not compare a string with the class beside it, so a new line must name the
// same class in both places. A name can be looked up only after this has run.
void RegisterFrameBuilders() {
    BuilderRegistry::Register<CPaneBuilder<CFramePane>>("CFramePane");
    BuilderRegistry::Register<CPaneBuilder<CGroupPane>>("CGroupPane");
    BuilderRegistry::Register<CPaneBuilder<CFrameInsert>>("CFrameInsert");
    BuilderRegistry::Register<CPaneBuilder<CSwitchPane>>("CSwitchPane");
    BuilderRegistry::Register<CPaneBuilder<CCasePane>>("CCasePane");
    BuilderRegistry::Register<CPaneBuilder<CSwitchPopup>>("CSwitchPopup");
    BuilderRegistry::Register<CPaneBuilder<CTabbedPane>>("CTabbedPane");
    BuilderRegistry::Register<CPaneBuilder<CTabbedFrame>>("CTabbedFrame");
    BuilderRegistry::Register<CPaneBuilder<CStaticImage>>("CStaticImage");
}

}  // namespace Orvix
