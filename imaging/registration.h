#pragma once

namespace Orvix {

/// Lets the core reach the virtual heap. Makes no heap, and may be called again.
void RegisterImaging();

}  // namespace Orvix
