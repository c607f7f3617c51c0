#pragma once

namespace Orvix {

/// Lets layouts name the panes. May be called again.
void RegisterPanes();

// Each topic registers its own builders.
void RegisterFrameBuilders();
void RegisterMenuBuilders();
void RegisterScrollingBuilders();
void RegisterSheetBuilders();
void RegisterProgressBuilders();
void RegisterTabBuilders();

}  // namespace Orvix
