// The options of scrollers, tabs, sheets and lists, under the names that C++ and layout text share.
#pragma once

#include "core/base/flags.h"

#include <cstdint>

namespace Orvix {

using ScrollerAttributes = Flags<struct ScrollerAttributesTag>;
inline constexpr ScrollerAttributes kScroller_XBar{0x1};
inline constexpr ScrollerAttributes kScroller_YBar{0x2};
inline constexpr ScrollerAttributes kScroller_SizeBox{0x4};
inline constexpr ScrollerAttributes kScroller_WellFrame{0x8};
inline constexpr ScrollerAttributes kScroller_AutoHideScrollBars{0x10};
// No bits, so combining it with another attribute leaves that attribute unchanged.
inline constexpr ScrollerAttributes kScroller_NoControls{};
// Comes to 0x1 | 0x2 | 0x4 = 0x7. The well frame and the automatic hiding are not part of it and
// must be added separately.
inline constexpr ScrollerAttributes kScroller_AllControls = kScroller_XBar | kScroller_YBar | kScroller_SizeBox;

enum TabStyle : std::int32_t {
    kTabStyle_Default = 0,
    kTabStyle_IconBar = 1,
};

using CellOptions = Flags<struct CellOptionsTag>;
// The layout options take the low five bits and the selection options the next five, from 0x20 to
// 0x200.
inline constexpr CellOptions kCellSheet_NoOptions{};
inline constexpr CellOptions kCellSheet_FlowRight{0x1};
inline constexpr CellOptions kCellSheet_OneDimension{0x2};
inline constexpr CellOptions kCellSheet_SizeVariable{0x4};
inline constexpr CellOptions kCellSheet_VariableResizes{0x8};
inline constexpr CellOptions kCellSheet_FillEmpty{0x10};
inline constexpr CellOptions kCellSheet_MultiSelect{0x20};
inline constexpr CellOptions kCellSheet_ContiguousSelect{0x40};
inline constexpr CellOptions kCellSheet_TrackSelect{0x80};
inline constexpr CellOptions kCellSheet_TrackRange{0x100};
inline constexpr CellOptions kCellSheet_DeselectOutside{0x200};

using ListOptions = Flags<struct ListOptionsTag>;
// The selection options of CellOptions in the same order, five bits lower: 0x200 there is 0x10
// here. Passing bits from one set to the other needs a shift by five, not a cast.
inline constexpr ListOptions kListBox_NoOptions{};
inline constexpr ListOptions kListBox_MultiSelect{0x1};
inline constexpr ListOptions kListBox_ContiguousSelect{0x2};
inline constexpr ListOptions kListBox_TrackSelect{0x4};
inline constexpr ListOptions kListBox_TrackRange{0x8};
inline constexpr ListOptions kListBox_DeselectOutside{0x10};

}  // namespace Orvix
