#include "core/input/key_code.h"

#include "core/platform/win32.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Orvix {
namespace {

constexpr auto kVirtualKeys = [] {
    using enum KeyCode;
    std::array<std::uint8_t, static_cast<std::size_t>(PadEnter) + 1> table{};
    table.fill(kNoVirtualKey);

    const auto list = [&](KeyCode first, std::initializer_list<std::uint8_t> keys) {
        std::ranges::copy(keys, &table[static_cast<std::size_t>(first)]);
    };
    const auto count = [&](KeyCode first, KeyCode last, std::uint8_t key) {
        for (auto code = static_cast<std::size_t>(first); code <= static_cast<std::size_t>(last); ++code) {
            table[code] = key++;
        }
    };

    list(Space, {VK_SPACE, VK_BACK, VK_TAB, VK_RETURN});
    count(A, Z, 'A');
    for (const KeyCode row : {Digit1, Exclamation}) {
        list(row, {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'});
    }
    for (const KeyCode row : {Grave, Tilde}) {
        list(row, {VK_OEM_3, VK_OEM_MINUS, VK_OEM_PLUS, VK_OEM_4, VK_OEM_6, VK_OEM_5, VK_OEM_1, VK_OEM_7, VK_OEM_COMMA,
                   VK_OEM_PERIOD, VK_OEM_2});
    }
    list(Escape, {VK_ESCAPE});
    count(F1, F12, VK_F1);
    list(PrintScreen, {VK_SNAPSHOT, VK_SCROLL, VK_PAUSE});
    list(Insert, {VK_INSERT, VK_DELETE, VK_HOME, VK_END, VK_PRIOR, VK_NEXT});
    list(Left, {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN});
    count(Pad1, Pad9, VK_NUMPAD1);
    list(Pad0, {VK_NUMPAD0, VK_DECIMAL, VK_ADD, VK_SUBTRACT, VK_MULTIPLY, VK_DIVIDE});
    list(NumLock, {VK_NUMLOCK, VK_RETURN});
    return table;
}();

}  // namespace

std::uint32_t KeyCodeToVirtualKey(KeyCode code) {
    const auto index = static_cast<std::size_t>(code);
    return index < kVirtualKeys.size() ? kVirtualKeys[index] : kNoVirtualKey;
}

}  // namespace Orvix
