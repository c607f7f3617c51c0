/*
 * Builds a pane from its layout keys, with kView_Target as a forced option, and adds a title. The
 * title is localised once, during construction; GetTitle then answers the stored text.
 */
#include "panes/frames/case_pane.h"

#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

namespace Orvix {

CCasePane::CCasePane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target}), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})),
      fTitle(ReadTitle(context, {}).Localized()) {}

}  // namespace Orvix
