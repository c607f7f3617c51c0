#pragma once

namespace Orvix {

/// Registers "CSystemButton", which makes no view, "CPushButton", "CCheckButton" and "CRadioButton".
void RegisterNativeButtonBuilders();

}  // namespace Orvix
