// Steps of a user that aim at windows found only when the step is taken, such as the controls of a dialog that a
// run opens on its own.
#pragma once

#include "tests/support/user_script.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Orvix {

using UserSteps = std::vector<UserStep>;

/// Adds the steps of `more` at the end of `steps`.
void Append(UserSteps& steps, const UserSteps& more);

/// Takes the steps from `next` on, in order, and counts them in `next`; true once all are taken. It serves as the one
/// step of a UserScript for a list of steps made at run time.
///
///     std::size_t next = 0;
///     const UserScript user{[&] { return TakeInTurn(steps, next); }};
bool TakeInTurn(UserSteps& steps, std::size_t& next);

/// A click at a point, in screen coordinates, that is found only when the step is taken. The press and the release
/// carry the point, so they land there in the window of another thread too, which learns of the move late.
UserSteps ClickAt(std::function<POINT()> point);
/// A click in the middle of a window that is found only when the step is taken.
UserSteps ClickOn(std::function<HWND()> target);
/// Replaces the text of an edit field, or of a combo box's edit field, by typing: a click in it, End, and enough
/// Backspaces for a short text.
UserSteps TypeOver(std::function<HWND()> field, std::wstring text);

}  // namespace Orvix
