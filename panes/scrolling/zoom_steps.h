#pragma once

#include <functional>

namespace Orvix {

/// The zoom that follows `zoom` among the fixed steps from 0.001 to 16, going up or down. 16 is the top step: from
/// 12 or more the step up is 16, and from above 12 the step down is 12. At or below 0.005 the step down is 0.001.
/// No pane's limits apply here.
double GetZoomStepAbove(double zoom);
double GetZoomStepBelow(double zoom);

/// Moves a zoom a tenth of the way between the steps around it, up or down: a zoom between two steps goes to the next
/// tenth. Answers the zoom itself when the two steps are the same. The steps come from the pane, which limits them.
double MoveZoomByATenth(double zoom, bool up, const std::function<double(double)>& stepAbove,
                        const std::function<double(double)>& stepBelow);

}  // namespace Orvix
