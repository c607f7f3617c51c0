#pragma once

namespace Orvix {

/// How many blocks `new` has given out in this program that are not yet deleted.
long GetLiveAllocationCount();

}  // namespace Orvix
