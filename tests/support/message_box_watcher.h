#pragma once

#include "core/base/scope_exit.h"
#include "core/platform/unique_handle.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvix {

/// What one of the system's message boxes showed.
struct ShownMessageBox {
    std::wstring title;
    std::wstring text;
    /// IDOK, IDCANCEL and so on, in rising order.
    std::vector<int> buttons;
    int defaultButton = 0;
    /// Null, or what LoadIconW gives for IDI_ERROR and its siblings.
    HICON icon = nullptr;
    HWND owner = nullptr;
};

/// While it lives, records every message box that this thread opens and presses one of its buttons.
///
///     MessageBoxWatcher watcher;
///     document.Load(damagedFile);
///     EXPECT_EQ(watcher.GetTexts(), std::vector<std::wstring>{L"This file is corrupt"});
class MessageBoxWatcher {
public:
    /// A box without the button `answer` gets its default button pressed.
    explicit MessageBoxWatcher(int answer = IDOK);

    void SetAnswer(int answer) { fAnswer = answer; }
    /// The action runs while a box is open, before it is answered. It must not throw.
    void WhileOpen(std::function<void(HWND box)> action) { fWhileOpen = std::move(action); }

    const std::vector<ShownMessageBox>& GetBoxes() const { return fBoxes; }
    std::vector<std::wstring> GetTexts() const;

private:
    static LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam);
    void OnDialogReady(HWND dialog);

    int fAnswer;
    std::function<void(HWND)> fWhileOpen;
    std::vector<ShownMessageBox> fBoxes;
    ScopedValue<MessageBoxWatcher*> fCurrent;
    UniqueHandle<HHOOK, ::UnhookWindowsHookEx> fHook;
};

}  // namespace Orvix
