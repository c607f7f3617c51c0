#pragma once

#include "core/geometry/rect.h"
#include "core/messages/value_message.h"
#include "layout/vocabulary/control_constants.h"

#include <cstdint>

namespace Orvix {

/// The parts of a drawn scroll bar, numbered as the bar stores them.
enum class ScrollbarPart : std::int32_t {
    None,
    Track,  ///< only where no other part lies
    Thumb,
    DecrementArrow,  ///< left or top
    IncrementArrow,  ///< right or bottom
    PageBefore,      ///< the track before the thumb
    PageAfter,       ///< the track after the thumb
};

/// What places the thumb: the value in its range, and the visible share of the range.
struct ScrollbarNumbers {
    CNumber value = 0;
    CNumber minimum = 0;
    CNumber maximum = 0;
    CNumber page = 0;
};

/// Where the parts of a drawn scroll bar lie, for one frame, style and set of numbers.
/// Plain arithmetic: the bar draws and hit-tests from it, and tests need no window.
///
/// A bar whose range is empty is all track. Otherwise an arrow sits at either end, each at most half the bar, and the
/// thumb, sized by the page, rides on the track between them; a track too short for the smallest thumb has none.
class CScrollbarGeometry {
public:
    CScrollbarGeometry(const IntRect& frame, bool vertical, ScrollbarStyle style, const ScrollbarNumbers& numbers);

    /// Along the bar, in pixels.
    static std::int32_t ArrowLength(ScrollbarStyle style);
    static std::int32_t MinimumThumbLength(ScrollbarStyle style);

    // Empty where the bar has no such part.
    IntRect GetTrack() const { return fTrack; }
    IntRect GetThumb() const { return fThumb; }
    IntRect GetDecrementArrow() const { return fDecrement; }
    IntRect GetIncrementArrow() const { return fIncrement; }
    /// The page areas run from the track's ends to the thumb, or to the thumb's centre with `splitAtCentre`; they are
    /// empty without a thumb. None gives an empty rectangle.
    IntRect GetPartRect(ScrollbarPart part, bool splitAtCentre) const;

    ScrollbarPart HitTest(IntPoint point) const;

    /// From the track's start to the thumb's; 0 without a thumb.
    std::int32_t GetThumbOffset() const;
    /// How far the thumb can move; 0 without a thumb.
    std::int32_t GetThumbTravel() const;
    /// The value whose thumb would lie `offset` pixels into the track, limited to the travel. The minimum when the
    /// thumb cannot move.
    CNumber ValueForThumbOffset(double offset) const;

private:
    /// The piece of the bar from `start` to `end` along it, and its full width across.
    IntRect Span(std::int32_t start, std::int32_t end) const;
    std::int32_t StartOf(const IntRect& rect) const { return fVertical ? rect.top : rect.left; }
    std::int32_t EndOf(const IntRect& rect) const { return fVertical ? rect.bottom : rect.right; }
    std::int32_t ThumbCentre() const;

    IntRect fFrame;
    bool fVertical;
    CNumber fMinimum;
    CNumber fMaximum;
    IntRect fTrack;
    IntRect fThumb;
    IntRect fDecrement;
    IntRect fIncrement;
};

}  // namespace Orvix
