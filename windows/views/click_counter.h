#pragma once

#include "core/input/event_info.h"
#include "core/messages/messenger.h"

#include <cstdint>
#include <optional>

namespace Orvix {

/// Tells double and triple clicks from single ones, for any view of any window.
class CClickCounter {
public:
    /// Whether a view hears of a multiple click when the button goes down or when it comes up.
    enum class CountOn { Press, Release };

    struct Rules {
        CountOn countOn;
        double doubleClickTime;  ///< in seconds
    };

    // Each answers the number of clicks, when this is the event at which the view is to hear of two or more.
    std::optional<std::uint32_t> Press(const CMessenger& view, const CMouseEventInfo& event, const Rules& rules);
    std::optional<std::uint32_t> Release(const CMessenger& view, const CMouseEventInfo& event, const Rules& rules);

    /// Makes the event the first click of a sequence.
    void Restart(const CMessenger& view, const CMouseEventInfo& event);
    /// Makes the last press the first click of a sequence; where releases count, ends the sequence.
    void Break(CountOn countOn);
    void Reset() { *this = {}; }

private:
    bool Continues(const CMessenger& view, const CMouseEventInfo& event, double timeLimit) const;

    WeakRef<const CMessenger> fView;
    CObjID fButton{};
    RealPoint fPoint;
    double fTime = 0;
    std::uint32_t fCount = 0;
};

}  // namespace Orvix
