// What the keyboard and the mouse are doing.
#pragma once

#include "core/geometry/point.h"
#include "core/ids/object_id.h"

#include <cstdint>

namespace Orvix {

/// A synchronous reading is as of the message being handled; an asynchronous one is as of now.
enum class KeyReading { Synchronous, Asynchronous };

bool IsKeyDown(std::uint32_t virtualKey, KeyReading reading);

/// Whether the primary, context or tertiary button (kMouseButton_...) is held now, on whichever side the user has
/// put it. False for any other button.
bool IsMouseButtonDown(CObjID button);

/// In screen coordinates.
RealPoint GetCursorPosition();

}  // namespace Orvix
