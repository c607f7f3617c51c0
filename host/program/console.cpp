/*
 * Writes UTF-8 text to the standard streams and keeps a progress line current on standard error.
 * Begin and End set the step under fLock, and a thread in Show wakes every 100 ms to draw it.
 * SetDone needs no lock, as the share is atomic. Draw and Erase take no lock themselves: their
 * callers hold it, or have joined the thread.
 */
#include "host/program/console.h"

#include "core/platform/win32.h"
#include "host/system/text.h"

#include <cmath>

namespace StandIn {
namespace {

using namespace std::chrono_literals;

/// A step that ends sooner shows nothing.
constexpr auto kQuietTime = 1s;
constexpr auto kRedrawTime = 100ms;
constexpr double kPercent = 100;

void Write(DWORD standardHandle, std::string_view text) {
    const HANDLE stream = ::GetStdHandle(standardHandle);
    DWORD mode = 0;
    DWORD written = 0;
    // Succeeds only for a console, which takes UTF-16; a file or pipe gets the bytes unchanged.
    if (::GetConsoleMode(stream, &mode)) {
        const std::wstring units = ToUtf16(text);
        ::WriteConsoleW(stream, units.data(), static_cast<DWORD>(units.size()), &written, nullptr);
    } else {
        ::WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

}  // namespace

void Print(std::string_view text) {
    Write(STD_OUTPUT_HANDLE, text);
}

void Complain(std::string message) {
    Write(STD_ERROR_HANDLE, "tonefuse: " + ToOneLine(std::move(message)) + '\n');
}

namespace {

bool IsVariableSet(const wchar_t* name) {
    wchar_t value[2] = {};
    // For a value that does not fit, the call returns the size needed, so "10" gives 3 and counts
    // as not set.
    return ::GetEnvironmentVariableW(name, value, 2) == 1 && value[0] == L'1';
}

}  // namespace

bool IsErrorTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) || IsVariableSet(kTerminalVariable);
}

bool IsInputTheCallersLife() {
    return IsVariableSet(kCallerInputVariable);
}

ProgressLine::ProgressLine(bool isShown) : fIsShown(isShown) {
    if (fIsShown) fThread = std::thread{[this] { Show(); }};
}

ProgressLine::~ProgressLine() {
    if (!fIsShown) return;
    {
        // Set under the lock, so that Show cannot miss the wake between testing the flag and
        // sleeping.
        const std::scoped_lock lock{fLock};
        fIsEnding = true;
    }
    fWake.notify_all();
    fThread.join();
    Erase();
}

void ProgressLine::Begin(std::string name) {
    const std::scoped_lock lock{fLock};
    Erase();
    fName = std::move(name);
    // Negative until the first SetDone, so the new step does not show the share of the last one.
    fDone = -1;
    fStart = std::chrono::steady_clock::now();
}

void ProgressLine::End() {
    const std::scoped_lock lock{fLock};
    Erase();
    fName.clear();
}

void ProgressLine::Show() {
    std::unique_lock lock{fLock};
    // The wait releases fLock, which lets Begin and End in between redraws.
    while (!fWake.wait_for(lock, kRedrawTime, [this] { return fIsEnding; })) {
        const auto elapsed = std::chrono::steady_clock::now() - fStart;
        if (fName.empty() || elapsed < kQuietTime) continue;
        std::string text = "tonefuse: " + fName + "...";
        // Rounded down, so 0.999 shows as 99% and 100% appears only at a full share.
        if (const double done = fDone; done >= 0)
            text += ' ' + std::to_string(static_cast<int>(std::floor(std::min(done, 1.0) * kPercent))) + '%';
        text += ' ' + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count()) + " s";
        Draw(text);
    }
}

/// Over what was shown before, with blanks where that was longer.
void ProgressLine::Draw(const std::string& text) {
    std::string line = '\r' + text;
    if (text.size() < fShownSize) line.append(fShownSize - text.size(), ' ');
    Write(STD_ERROR_HANDLE, line);
    fShownSize = text.size();
}

void ProgressLine::Erase() {
    if (fShownSize == 0) return;
    Write(STD_ERROR_HANDLE, '\r' + std::string(fShownSize, ' ') + '\r');
    fShownSize = 0;
}

}  // namespace StandIn
