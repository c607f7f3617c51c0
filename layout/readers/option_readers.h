// The option words of each kind of view. Layout text gives one as a whole number under a group key, such as
// "view_options", and then sets or clears its bits one by one under keys such as "view_tabstop".
#pragma once

#include "layout/readers/flag_set_reader.h"
#include "layout/vocabulary/control_constants.h"
#include "layout/vocabulary/pane_constants.h"
#include "layout/vocabulary/view_constants.h"
#include "layout/vocabulary/window_constants.h"

namespace Orvix {

extern const FlagSetReader<ViewOptions> ReadViewOptions;
extern const FlagSetReader<ViewBinding> ReadViewBinding;
extern const FlagSetReader<WindowFeatures> ReadWindowFeatures;
extern const FlagSetReader<TextOptions> ReadTextOptions;
extern const FlagSetReader<StaticOptions> ReadStaticOptions;
extern const FlagSetReader<ScrollerAttributes> ReadScrollerAttributes;
extern const FlagSetReader<NumberOptions> ReadNumberFormat;
extern const FlagSetReader<RadioOptions> ReadRadioOptions;
extern const FlagSetReader<ComboOptions> ReadComboOptions;
extern const FlagSetReader<ListOptions> ReadListOptions;
extern const FlagSetReader<AngleSliderOptions> ReadAngleSliderOptions;
extern const FlagSetReader<CellOptions> ReadCellOptions;

}  // namespace Orvix
