// The options of every view, under the names that C++ and layout text share.
#pragma once

#include "core/base/flags.h"

#include <cstdint>

namespace Orvix {

using ViewOptions = Flags<struct ViewOptionsTag>;
// Each option below has a bit of its own, up to 0x20000, so they combine freely: kView_Target |
// kView_TabStop is 0x4 | 0x10 = 0x14. A new option must take an unused bit that still fits the
// std::int32_t of NamedConstant.
inline constexpr ViewOptions kView_NoOptions{};
inline constexpr ViewOptions kView_Invisible{0x1};
inline constexpr ViewOptions kView_Disabled{0x2};
inline constexpr ViewOptions kView_Target{0x4};
inline constexpr ViewOptions kView_Bullseye{0x8};
inline constexpr ViewOptions kView_TabStop{0x10};
inline constexpr ViewOptions kView_TargetRing{0x20};
inline constexpr ViewOptions kView_ContextClick{0x40};
inline constexpr ViewOptions kView_InvalidOnActivate{0x80};
inline constexpr ViewOptions kView_DrawBuffer{0x100};
inline constexpr ViewOptions kView_DrawParts{0x200};
inline constexpr ViewOptions kView_ChunkyScroll{0x400};
inline constexpr ViewOptions kView_EntireScroll{0x800};
inline constexpr ViewOptions kView_BigCoordinates{0x1000};
inline constexpr ViewOptions kView_IgnoreMouseEvents{0x2000};
inline constexpr ViewOptions kView_MultiOnMouseUp{0x4000};
inline constexpr ViewOptions kView_NoFocusOnClick{0x8000};
inline constexpr ViewOptions kView_NoTabNavigate{0x10000};
inline constexpr ViewOptions kView_SupressSurrenders{0x20000};

/// How a view follows its parent's changes of size.
using ViewBinding = Flags<struct ViewBindingTag>;
// The single bits come first, because the combinations further down are constant expressions that
// can use just what is already declared.
inline constexpr ViewBinding kBind_XSizeable{0x1};
inline constexpr ViewBinding kBind_YSizeable{0x2};
inline constexpr ViewBinding kBind_XCenter{0x4};
inline constexpr ViewBinding kBind_YCenter{0x8};
inline constexpr ViewBinding kBind_Left{0x10};
inline constexpr ViewBinding kBind_Top{0x20};
inline constexpr ViewBinding kBind_Right{0x40};
inline constexpr ViewBinding kBind_Bottom{0x80};
// The empty set: no sizing, centering or edge bit. It cannot be tested for with a mask, just by
// comparing the whole value.
inline constexpr ViewBinding kBind_Fixed{};
inline constexpr ViewBinding kBind_XScrollable{0x100};
inline constexpr ViewBinding kBind_YScrollable{0x200};
inline constexpr ViewBinding kBind_PinLeft{0x400};
inline constexpr ViewBinding kBind_PinTop{0x800};
inline constexpr ViewBinding kBind_PinRight{0x1000};
inline constexpr ViewBinding kBind_PinBottom{0x2000};
inline constexpr ViewBinding kBind_LimitLeft{0x4000};
inline constexpr ViewBinding kBind_LimitTop{0x8000};
inline constexpr ViewBinding kBind_LimitRight{0x10000};
inline constexpr ViewBinding kBind_LimitBottom{0x20000};
inline constexpr ViewBinding kBind_PortCoordinates{0x40000};
// Also empty, since limits have no bit for the middle. This differs from kBind_FixedMiddle, which
// sets both center bits.
inline constexpr ViewBinding kBind_LimitMiddle{};

// There is no bit for "fixed". These names repeat the plain edge and center bits, and what sets
// them apart from the Size names is the missing sizeable bit: kBind_FixedLeft is 0x10,
// kBind_SizeLeft 0x11.
inline constexpr ViewBinding kBind_FixedLeft = kBind_Left;
inline constexpr ViewBinding kBind_FixedMidX = kBind_XCenter;
inline constexpr ViewBinding kBind_FixedRight = kBind_Right;
inline constexpr ViewBinding kBind_FixedTop = kBind_Top;
inline constexpr ViewBinding kBind_FixedMidY = kBind_YCenter;
inline constexpr ViewBinding kBind_FixedBottom = kBind_Bottom;
// Two bits of the same axis, here 0x4 | 0x10 = 0x14, unlike the corner names below, which take one
// bit from each axis.
inline constexpr ViewBinding kBind_FixedCenterLeft = kBind_XCenter | kBind_Left;
inline constexpr ViewBinding kBind_FixedCenterTop = kBind_YCenter | kBind_Top;
inline constexpr ViewBinding kBind_FixedCenterRight = kBind_XCenter | kBind_Right;
inline constexpr ViewBinding kBind_FixedCenterBottom = kBind_YCenter | kBind_Bottom;
inline constexpr ViewBinding kBind_SizeLeft = kBind_XSizeable | kBind_Left;
inline constexpr ViewBinding kBind_SizeMidX = kBind_XSizeable | kBind_XCenter;
inline constexpr ViewBinding kBind_SizeRight = kBind_XSizeable | kBind_Right;
inline constexpr ViewBinding kBind_SizeTop = kBind_YSizeable | kBind_Top;
inline constexpr ViewBinding kBind_SizeMidY = kBind_YSizeable | kBind_YCenter;
inline constexpr ViewBinding kBind_SizeBottom = kBind_YSizeable | kBind_Bottom;
// Builds on kBind_SizeMidX and so carries three bits of the horizontal axis: 0x1 | 0x4 | 0x10 =
// 0x15.
inline constexpr ViewBinding kBind_SizeCenterLeft = kBind_SizeMidX | kBind_Left;
inline constexpr ViewBinding kBind_SizeCenterTop = kBind_SizeMidY | kBind_Top;
inline constexpr ViewBinding kBind_SizeCenterRight = kBind_SizeMidX | kBind_Right;
inline constexpr ViewBinding kBind_SizeCenterBottom = kBind_SizeMidY | kBind_Bottom;
// Sizeable on both axes, 0x3, without naming an edge or a center.
inline constexpr ViewBinding kBind_Sizeable = kBind_XSizeable | kBind_YSizeable;
// One bit for the vertical place and one for the horizontal, 0x20 | 0x10 = 0x30. The eight names
// after it follow the same pattern.
inline constexpr ViewBinding kBind_FixedTopLeft = kBind_Top | kBind_Left;
inline constexpr ViewBinding kBind_FixedTopMiddle = kBind_Top | kBind_XCenter;
inline constexpr ViewBinding kBind_FixedTopRight = kBind_Top | kBind_Right;
inline constexpr ViewBinding kBind_FixedMiddleLeft = kBind_YCenter | kBind_Left;
inline constexpr ViewBinding kBind_FixedMiddle = kBind_YCenter | kBind_XCenter;
inline constexpr ViewBinding kBind_FixedMiddleRight = kBind_YCenter | kBind_Right;
inline constexpr ViewBinding kBind_FixedBottomLeft = kBind_Bottom | kBind_Left;
inline constexpr ViewBinding kBind_FixedBottomMiddle = kBind_Bottom | kBind_XCenter;
inline constexpr ViewBinding kBind_FixedBottomRight = kBind_Bottom | kBind_Right;
// The absence of pinning is expressed by setting both opposite bits, 0x400 | 0x1000 = 0x1400, not
// by leaving them clear. Code that tests for kBind_PinLeft alone therefore matches this value too,
// so both bits have to be looked at together.
inline constexpr ViewBinding kBind_XNoPin = kBind_PinLeft | kBind_PinRight;
inline constexpr ViewBinding kBind_YNoPin = kBind_PinTop | kBind_PinBottom;
inline constexpr ViewBinding kBind_Scrollable = kBind_XScrollable | kBind_YScrollable;
inline constexpr ViewBinding kBind_PinTopLeft = kBind_PinTop | kBind_PinLeft;
inline constexpr ViewBinding kBind_PinTopRight = kBind_PinTop | kBind_PinRight;
inline constexpr ViewBinding kBind_PinBottomLeft = kBind_PinBottom | kBind_PinLeft;
inline constexpr ViewBinding kBind_PinBottomRight = kBind_PinBottom | kBind_PinRight;
// The four pin bits together, 0x3C00.
inline constexpr ViewBinding kBind_NoPin = kBind_XNoPin | kBind_YNoPin;
inline constexpr ViewBinding kBind_LimitTopLeft = kBind_LimitTop | kBind_LimitLeft;
// The middle adds no bit, so this equals kBind_LimitTop. The other limit names with a middle
// reduce to a single edge in the same way.
inline constexpr ViewBinding kBind_LimitTopMiddle = kBind_LimitTop;
inline constexpr ViewBinding kBind_LimitTopRight = kBind_LimitTop | kBind_LimitRight;
inline constexpr ViewBinding kBind_LimitMiddleLeft = kBind_LimitLeft;
inline constexpr ViewBinding kBind_LimitMiddleRight = kBind_LimitRight;
inline constexpr ViewBinding kBind_LimitBottomLeft = kBind_LimitBottom | kBind_LimitLeft;
inline constexpr ViewBinding kBind_LimitBottomMiddle = kBind_LimitBottom;
inline constexpr ViewBinding kBind_LimitBottomRight = kBind_LimitBottom | kBind_LimitRight;
// Scrolling on both axes plus the pinned corner: 0x300 | 0xC00 = 0xF00. These bits lie apart from
// the sizing and edge bits, so kBind_Sizeable can be added and gives 0xF03.
inline constexpr ViewBinding kBind_ScrollTopLeft = kBind_Scrollable | kBind_PinTopLeft;
inline constexpr ViewBinding kBind_ScrollTopRight = kBind_Scrollable | kBind_PinTopRight;
inline constexpr ViewBinding kBind_ScrollBottomLeft = kBind_Scrollable | kBind_PinBottomLeft;
inline constexpr ViewBinding kBind_ScrollBottomRight = kBind_Scrollable | kBind_PinBottomRight;

/// Which rectangle of a frame or a scroller a child is placed in.
enum InteriorKind : std::int32_t {
    kInterior_ScrollerPane = 0,
    // The gaps start at 5 because 1 to 4 belong to the frame inserts. They also run left, top,
    // right, bottom, while the inserts run top, left, bottom, right, so subtracting 4 does not
    // turn a gap into the insert on the same side.
    kInterior_ScrollerGapLeft = 5,
    kInterior_ScrollerGapTop = 6,
    kInterior_ScrollerGapRight = 7,
    kInterior_ScrollerGapBottom = 8,
    // Shares 0 with kInterior_ScrollerPane: the number alone does not tell whether a frame or a
    // scroller is meant.
    kInterior_FrameInterior = 0,
    kInterior_FrameInsertTop = 1,
    kInterior_FrameInsertLeft = 2,
    kInterior_FrameInsertBottom = 3,
    kInterior_FrameInsertRight = 4,
};

// Zero leaves the place open, so a value that was not set means the default.
enum TipPlacement : std::int32_t {
    kTip_PlaceDefault = 0,
    kTip_PlaceAbsoluteCenter = 1,
    kTip_PlaceAbove = 2,
    kTip_PlaceBelow = 3,
    kTip_PlaceLeft = 4,
    kTip_PlaceRight = 5,
};

// Numbered row by row in a grid of three by three: the value is row * 3 + column, so
// kPos_BottomMiddle is 2 * 3 + 1 = 7. Dividing by 3 gives the row back and the remainder gives the
// column, which holds as long as the order is kept.
enum AnchorPosition : std::int32_t {
    kPos_TopLeft = 0,
    kPos_TopMiddle = 1,
    kPos_TopRight = 2,
    kPos_MiddleLeft = 3,
    kPos_Center = 4,
    kPos_MiddleRight = 5,
    kPos_BottomLeft = 6,
    kPos_BottomMiddle = 7,
    kPos_BottomRight = 8,
};

}  // namespace Orvix
