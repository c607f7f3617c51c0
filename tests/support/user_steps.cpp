#include "tests/support/user_steps.h"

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
            if (!step.fCondition()) return false;
        } else {
            step.fAction();
        }
        ++next;
    }
    return true;
}

UserSteps ClickAt(std::function<POINT()> point) {
    return {[point = std::move(point), move = std::optional<UserStep>{}]() mutable {
                if (!move) {
                    const POINT at = point();
                    move = MoveTo({at.x, at.y});
                }
                return move->fCondition();
            },
            Press(), Release()};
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
    for (int i = 0; i < kBackspaces; ++i)
        steps.push_back(Type(VK_BACK));
    steps.push_back(TypeText(std::move(text)));
    return steps;
}

}  // namespace Orvix
