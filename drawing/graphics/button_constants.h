// What chooses a button's look and what it shows, under the names that C++ and layout text share.
#pragma once

#include <cstdint>

namespace Orvix {

enum ButtonValue : std::int32_t {
    kOff = 0,
    kOn = 1,
    kNeutral = 2,
};

enum ButtonStyle : std::int32_t {
    kButtonStyle_Default = 0,
    kButtonStyle_Bevel = 1,
    kButtonStyle_Push = 2,
    kButtonStyle_Check = 3,
    kButtonStyle_Radio = 4,
    kButtonStyle_Round = 5,
    kButtonStyle_SmallCheck = 6,
    kButtonStyle_SmallRadio = 7,
    kButtonStyle_SmallRound = 8,
    kButtonStyle_Disclosure = 9,
    kButtonStyle_Tool = 10,
    kButtonStyle_None = 11,
};

}  // namespace Orvix
