/*
 * Clears the host's floating windows off the screen and puts them back. With a palette suite the
 * host does both itself; without one, palettes on the desktop and bars under the main window are
 * found by class name and hidden one at a time. Hide records what it hid in fHiddenWindows, and
 * Restore uses that list up.
 */
#include "core/host_link/host_palettes.h"

#include "core/host_link/host_services.h"

#include <utility>

namespace Orvix {

using Lumetra::PaletteSuite;

namespace {

constexpr wchar_t kPaletteClass[] = L"LXFLOATC";
constexpr wchar_t kBarClass[] = L"LUMETBARWCLASS";

/// Appends the windows of a class that lie directly in `parent`, or on the desktop when that is null.
void AppendChildren(HWND parent, const wchar_t* className, std::vector<HWND>& windows) {
    for (HWND child = nullptr; (child = ::FindWindowExW(parent, child, className, nullptr));) {
        windows.push_back(child);
    }
}

void AppendDescendants(HWND parent, const wchar_t* className, std::vector<HWND>& windows) {
    AppendChildren(parent, className, windows);
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        AppendDescendants(child, className, windows);
    }
}

// Palettes are searched for on the whole desktop, which other processes share. A window that has
// vanished leaves the id at 0 and is dropped too.
bool BelongsToOtherProcess(HWND window) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    return processId != ::GetCurrentProcessId();
}

std::vector<HWND> FindPalettesAndBars(HWND mainWindow) {
    std::vector<HWND> windows;
    AppendChildren(nullptr, kPaletteClass, windows);
    std::erase_if(windows, BelongsToOtherProcess);
    // A null parent would make the search start from the desktop.
    if (mainWindow) AppendDescendants(mainWindow, kBarClass, windows);
    return windows;
}

}  // namespace

void CHostPalettes::Hide() {
    if (const auto* suite = fHost.GetHostSuite<PaletteSuite>()) {
        CallHost(suite, &PaletteSuite::setHidden, true);
        return;
    }
    for (const HWND window : FindPalettesAndBars(fHost.GetHostMainWindow())) {
        // Restore must not show what was already hidden. A bar inside a bar just hidden counts as
        // invisible too and comes back with its parent.
        if (!::IsWindowVisible(window)) continue;
        fHiddenWindows.push_back(window);
        ::ShowWindow(window, SW_HIDE);
    }
}

void CHostPalettes::Restore() {
    CallHost(fHost.GetHostSuite<PaletteSuite>(), &PaletteSuite::setHidden, false);
    for (const HWND window : std::exchange(fHiddenWindows, {})) {
        if (!::IsWindowVisible(window)) ::ShowWindow(window, SW_SHOW);
    }
}

}  // namespace Orvix
