#pragma once

#include "core/geometry/point.h"
#include "core/ids/object_id.h"
#include "core/input/modifier_keys.h"
#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// Where the pointer was and which modifiers were held at one moment. The point starts in screen coordinates; the
/// view tree makes it local as it hands the event down.
struct CEventInfo {
    static CEventInfo FromNative(const MSG& message);
    static CEventInfo Now(KeyReading reading);

    [[nodiscard]] CEventInfo OffsetBy(RealPoint offset) const { return {fPoint + offset, fModifiers, fTime}; }

    RealPoint fPoint;
    CModifierKeys fModifiers;
    double fTime = 0;
};

/// The event of a mouse button.
struct CMouseEventInfo : CEventInfo {
    [[nodiscard]] CMouseEventInfo OffsetBy(RealPoint offset) const {
        return {CEventInfo::OffsetBy(offset), fButton, fMessageId, fClickCount};
    }

    CObjID fButton{};     ///< kMouseButton_...
    CObjID fMessageId{};  ///< kMessage_MouseDown or kMessage_MouseUp
    std::uint32_t fClickCount = 0;
};

}  // namespace Orvix
