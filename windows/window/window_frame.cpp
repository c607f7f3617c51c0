// What the system shows and does around a window's views: title, icons, menu bar and dropped files.
#include "windows/interfaces/window_menu_bar.h"
#include "windows/window/window.h"

#include <shellapi.h>

#include <string>
#include <utility>

namespace Orvix {

// The buffer has one place more for the terminator, which the second call does not count. For
// "Log" it holds 4 characters and is cut to 3; for an empty title it is cut to 0.
CStr CWindow::GetTitle() const {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(fOpen.handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(fOpen.handle, text.data(), static_cast<int>(text.size()))));
    return CStr::CStrFromStdWString(text);
}

// Before the native window exists the title is only kept in fTitle.
void CWindow::SetTitle(const CStr& title) {
    fTitle = title;
    if (fOpen.handle) ::SetWindowTextW(fOpen.handle, title.Localized().ToStdWString().c_str());
}

// Gives back the icon that was set before; nothing here destroys it.
HICON CWindow::SetIcon(WPARAM which, HICON icon) {
    return reinterpret_cast<HICON>(::SendMessageW(fOpen.handle, WM_SETICON, which, reinterpret_cast<LPARAM>(icon)));
}

void CWindow::SetAcceptsDroppedFiles(bool accepts) {
    fRequestedFeatures.Set(kWin_DropFiles, accepts);
    fOpen.style.fFeatures.Set(kWin_DropFiles, accepts);
    if (fOpen.handle) ::DragAcceptFiles(fOpen.handle, accepts);
}

void CWindow::SetMenuBar(IWindowMenuBar* menuBar) {
    if (menuBar == fMenuBar) return;
    // The old bar is released before the new one is attached. SetMenu does not destroy the menu it
    // replaces, so that one stays with its bar.
    if (IWindowMenuBar* const previous = std::exchange(fMenuBar, menuBar)) previous->SetWindow(nullptr);
    if (menuBar) menuBar->SetWindow(this);
    if (fOpen.handle) ::SetMenu(fOpen.handle, menuBar ? menuBar->GetNativeMenu() : nullptr);
    RedrawMenuBar();
}

// Detaches the bar without destroying it and hands it to the caller, or null if there was none.
IWindowMenuBar* CWindow::RemoveMenuBar() {
    IWindowMenuBar* const removed = fMenuBar;
    SetMenuBar(nullptr);
    return removed;
}

void CWindow::RedrawMenuBar() {
    if (fOpen.handle && IsVisible()) ::DrawMenuBar(fOpen.handle);
}

void CWindow::NotifyMenuBar() {
    if (fMenuBar) fMenuBar->UpdateAll(MenuUpdateCause::Display);
}

}  // namespace Orvix
