#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace StandIn {

// Texts are UTF-8, and reach files and pipes as such.

/// Set by a caller that shows the program's standard error on a terminal as it is written, though the program itself
/// writes to a file or a pipe.
inline constexpr wchar_t kTerminalVariable[] = L"TONEFUSE_TERMINAL";

/// Set to 1 by a caller that holds the program's standard input open for as long as it lives, so that the program
/// stops when its caller has ended, however that ended.
inline constexpr wchar_t kCallerInputVariable[] = L"TONEFUSE_CALLER_INPUT";

/// To standard output, as it is.
void Print(std::string_view text);
/// To standard error, as one line after the program's name.
void Complain(std::string message);

/// Whether standard error reaches a terminal: the program's console, or the caller's as kTerminalVariable tells.
bool IsErrorTerminal();

/// Whether standard input lives as long as the caller, as kCallerInputVariable tells.
bool IsInputTheCallersLife();

/// One line on standard error that shows how far the step of a long command has come, rewritten in place, and erased
/// when the step ends. A step shows only once it has taken longer than a second, and only on a terminal, so that
/// scripts read clean output.
class ProgressLine {
public:
    /// Shows nothing at all when `isShown` is false.
    explicit ProgressLine(bool isShown = IsErrorTerminal());
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine();

    /// Ends the step before. `name` says what the program does, as in "reading the images".
    void Begin(std::string name);
    /// The share of the step that is done, from 0 to 1; none shows the time only. From any thread.
    void SetDone(double share) { fDone = share; }
    void End();

private:
    void Show();
    void Erase();
    void Draw(const std::string& text);

    bool fIsShown;
    std::mutex fLock;
    std::condition_variable fWake;
    std::string fName;
    std::chrono::steady_clock::time_point fStart{};
    std::atomic<double> fDone = -1;
    std::size_t fShownSize = 0;
    bool fIsEnding = false;
    std::thread fThread;
};

/// A step of a ProgressLine, ended with the object.
class ProgressStep {
public:
    ProgressStep(ProgressLine& line, std::string name) : fLine(line) { fLine.Begin(std::move(name)); }
    ProgressStep(const ProgressStep&) = delete;
    ProgressStep& operator=(const ProgressStep&) = delete;
    ~ProgressStep() { fLine.End(); }

    void SetDone(double share) { fLine.SetDone(share); }

private:
    ProgressLine& fLine;
};

}  // namespace StandIn
