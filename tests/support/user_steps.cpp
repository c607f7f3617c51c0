/*
 * Builds step lists whose targets are looked up while the script runs, not when the list is made.
 * TypeOver builds on ClickOn, which turns a window into a point for ClickAt. The lists go to a
 * UserScript through TakeInTurn, with the caller keeping the position.
 */
#include "tests/support/user_steps.h"

#include "tests/support/held_input.h"

#include <memory>
#include <optional>
#include <utility>

namespace Orvix {

void Append(UserSteps& steps, const UserSteps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

bool TakeInTurn(UserSteps& steps, std::size_t& next) {
    while (next < steps.size()) {
        UserStep& step = steps[next];
        if (step.fCondition) {
            // False leaves `next` here, so the next call asks this same condition again.
            if (!step.fCondition()) return false;
        } else {
            step.fAction();
        }
        ++next;
    }
    return true;
}

UserSteps ClickAt(std::function<POINT()> point) {
    // The window may be another thread's, so the press and the release carry the point: see MakeButtonInputAt.
    const auto at = std::make_shared<POINT>();
    // The move is made once and kept, since it remembers that it has moved and since when it
    // waits; a new one each time would never arrive.
    return {[point = std::move(point), at, move = std::optional<UserStep>{}]() mutable {
                if (!move) {
                    *at = point();
                    move = MoveTo({at->x, at->y});
                }
                return move->fCondition();
            },
            [at] { SendButtonAt(MOUSEEVENTF_LEFTDOWN, Stroke::Down, *at); },
            [at] { SendButtonAt(MOUSEEVENTF_LEFTDOWN, Stroke::Up, *at); }};
}

UserSteps ClickOn(std::function<HWND()> target) {
    return ClickAt([target = std::move(target)] {
        RECT rect{};
        ::GetWindowRect(target(), &rect);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    });
}

UserSteps TypeOver(std::function<HWND()> field, std::wstring text) {
    constexpr int kBackspaces = 10;
    UserSteps steps = ClickOn([field = std::move(field)] {
        const HWND window = field();
        const HWND edit = ::FindWindowExW(window, nullptr, L"Edit", nullptr);
        return edit ? edit : window;
    });
    steps.push_back(Type(VK_END));
    // Ten characters at most go: of twelve, the first two would stay.
    for (int i = 0; i < kBackspaces; ++i)
        steps.push_back(Type(VK_BACK));
    steps.push_back(TypeText(std::move(text)));
    return steps;
}

}  // namespace Orvix
