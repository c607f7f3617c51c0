#pragma once

namespace Orvix {

/// Lets layouts name the controls. May be called again.
void RegisterControls();

// Each topic registers its own builders.
void RegisterNativeControlBuilders();
void RegisterButtonBuilders();
void RegisterFieldBuilders();
void RegisterStaticTextBuilders();
void RegisterChoiceBuilders();
void RegisterSliderBuilders();
void RegisterScrollBarBuilders();

}  // namespace Orvix
