// Many runs of the built library in one program, mixed as a user mixes them, with the library unloaded between some.
// Whatever a run takes from the process, it gives back: at the end the process holds what it held after the first few.
#include "host/session/plugin_library.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/heap_bytes.h"
#include "tests/support/long_run.h"
#include "tests/support/user_script.h"
#include "tests/support/user_steps.h"
#include "tests/uifilter/watched_session.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;
using Lumetra::Selector;

constexpr wchar_t kLibraryName[] = L"Tonefuse.dll";
constexpr std::wstring_view kDialogTitlePrefix = L"Tonefuse Pro (";

/// A dozen runs, or fifty when the environment sets TONEFUSE_LONG to 1.
int GetRunCount() {
    return Orvix::IsLongRun() ? 50 : 12;
}

std::wstring TextOf(HWND window) {
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

bool IsOurs(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

// The windows of this process: those at the top, those that only take messages, and all that they hold.

struct WindowCount {
    int topLevel = 0;
    int all = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

void AddWindow(HWND window, WindowCount& count) {
    ++count.all;
    ::EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count.all));
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM found) {
    auto& count = *reinterpret_cast<WindowCount*>(found);
    if (!IsOurs(window)) return TRUE;
    ++count.topLevel;
    AddWindow(window, count);
    return TRUE;
}

WindowCount CountWindows() {
    WindowCount count;
    ::EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
    for (HWND window = nullptr; (window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
        if (IsOurs(window)) AddWindow(window, count);
    }
    return count;
}

/// Menus, cursors, icons and accelerator tables. Wine counts none of its objects for GetGuiResources, but a handle
/// of its own with no generation in its high word stands for whichever object holds that slot now.
int CountUserObjectsButWindows() {
    constexpr unsigned kFirstHandle = 0x20;
    constexpr unsigned kLastHandle = 0xFFEF;
    using CursorFrameInfo = HCURSOR(WINAPI*)(HCURSOR, DWORD, DWORD, DWORD*, DWORD*);
    const auto getCursorFrame = reinterpret_cast<CursorFrameInfo>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetCursorFrameInfo")));

    int count = 0;
    for (unsigned value = kFirstHandle; value <= kLastHandle; value += 2) {
        const auto handle = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(value));
        DWORD rate = 0;
        DWORD frames = 0;
        count += ::IsMenu(static_cast<HMENU>(handle)) ||
                 ::CopyAcceleratorTableW(static_cast<HACCEL>(handle), nullptr, 0) > 0 ||
                 (getCursorFrame && getCursorFrame(static_cast<HCURSOR>(handle), 0, 0, &rate, &frames));
    }
    return count;
}

int CountUserObjects(const WindowCount& windows) {
    if (const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS)) return static_cast<int>(count);
    return windows.all + CountUserObjectsButWindows();
}

/// The framework's window classes that are registered, whether under the program or under the library.
int CountFrameworkClasses(HINSTANCE library) {
    constexpr std::wstring_view kPrefixes[] = {L"Orvix", L"LXFilter", L"LXPlugin"};
    constexpr std::wstring_view kSuffixes[] = {L"_WindowClass",  L"_ModalClass",    L"_FloatingClass", L"_PopupClass",
                                               L"_LayeredClass", L"_MDIFrameClass", L"_MDIChildClass", L"_ChildClass"};
    int count = 0;
    for (const HINSTANCE instance : {::GetModuleHandleW(nullptr), library}) {
        for (const std::wstring_view prefix : kPrefixes) {
            for (const std::wstring_view suffix : kSuffixes) {
                const std::wstring name = std::wstring{prefix}.append(suffix);
                WNDCLASSEXW description{};
                description.cbSize = sizeof description;
                count += instance && ::GetClassInfoExW(instance, name.c_str(), &description);
            }
        }
    }
    return count;
}

/// Kernel handles. Wine answers 0 to GetProcessHandleCount; it gives out the lowest free handle values, so a look at
/// each of the first few thousand finds them all.
DWORD CountHandles() {
    DWORD count = 0;
    if (::GetProcessHandleCount(::GetCurrentProcess(), &count) && count > 0) return count;
    constexpr std::uintptr_t kHandleStep = 4;
    constexpr std::uintptr_t kHandleLimit = 0x10000;
    for (std::uintptr_t value = kHandleStep; value < kHandleLimit; value += kHandleStep) {
        DWORD flags = 0;
        count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    }
    return count;
}

/// Thread-local slots are given out lowest first, so a slot that is never given back raises the next one.
DWORD FindFirstFreeThreadSlot() {
    const DWORD slot = ::TlsAlloc();
    ::TlsFree(slot);
    return slot;
}

/// What the process holds of what a run could leave behind.
struct Footprint {
    std::size_t heapBytes = 0;
    DWORD handles = 0;
    int gdiObjects = 0;
    int userObjects = 0;
    WindowCount windows;
    int classes = 0;
    DWORD firstFreeThreadSlot = 0;
};

Footprint Measure(HINSTANCE library) {
    Footprint footprint;
    footprint.windows = CountWindows();
    footprint.userObjects = CountUserObjects(footprint.windows);
    footprint.gdiObjects = Orvix::CountGdiObjects();
    footprint.classes = CountFrameworkClasses(library);
    footprint.firstFreeThreadSlot = FindFirstFreeThreadSlot();
    footprint.handles = CountHandles();
    footprint.heapBytes = Orvix::GetHeapBytesInUse(Orvix::WaitingBlocks::LeftOut);
    return footprint;
}

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
    return out << footprint.heapBytes << " heap bytes, " << footprint.handles << " handles, " << footprint.gdiObjects
               << " GDI objects, " << footprint.userObjects << " USER objects, " << footprint.windows.topLevel
               << " top-level windows of " << footprint.windows.all << ", " << footprint.classes
               << " framework classes, thread-local slots free from " << footprint.firstFreeThreadSlot;
}

enum class RunKind { About, Silent, DialogOK, DialogCancel };

const char* NameOf(RunKind kind) {
    switch (kind) {
        case RunKind::About: return "About";
        case RunKind::Silent: return "silent";
        case RunKind::DialogOK: return "OK";
        default: return "Cancel";
    }
}

/// The merge dialog's button that reads `label`, once the dialog is in front; null before.
HWND FindDialogButton(std::wstring_view label) {
    const HWND dialog = ::GetForegroundWindow();
    if (!dialog || !IsOurs(dialog) || !TextOf(dialog).starts_with(kDialogTitlePrefix)) return nullptr;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        std::wstring text = TextOf(child);
        std::erase(text, L'&');
        wchar_t className[16]{};
        ::GetClassNameW(child, className, static_cast<int>(std::size(className)));
        if (_wcsicmp(className, L"Button") == 0 && text == label && ::IsWindowVisible(child)) return child;
    }
    return nullptr;
}

class Soak : public testing::Test {
protected:
    Soak() : fSilent(MakeSmallBracket()), fAttended(fSilent) {
        fAttended.playMode = Lumetra::PlayMode::WithDialog;
        fAttended.parameters.Put(Lumetra::kKey_OutputDepth, 16);
    }

    void Load() {
        fLibrary.emplace();
        fModule = fLibrary->GetModule();
    }

    void Unload() {
        fLibrary.reset();
        EXPECT_EQ(::GetModuleHandleW(kLibraryName), nullptr) << "the library stays loaded";
    }

    void Run(RunKind kind) {
        SCOPED_TRACE(NameOf(kind));
        switch (kind) {
            case RunKind::About: {
                WatchedSession session{fLibrary->GetEntryPoint(), fSilent};
                EXPECT_EQ(session.Call(Selector::About), 0);
                break;
            }
            case RunKind::Silent: {
                WatchedSession session{fLibrary->GetEntryPoint(), fSilent};
                EXPECT_EQ(session.Run(), 0);
                EXPECT_FALSE(session.GetResultPath().empty());
                break;
            }
            case RunKind::DialogOK:
            case RunKind::DialogCancel: {
                const bool ok = kind == RunKind::DialogOK;
                WatchedSession session{fLibrary->GetEntryPoint(), fAttended};
                const wchar_t* const label = ok ? L"OK" : L"Cancel";
                Orvix::UserSteps steps{[label] { return FindDialogButton(label) != nullptr; }};
                Orvix::Append(steps, Orvix::ClickOn([label] { return FindDialogButton(label); }));
                std::size_t next = 0;
                {
                    const Orvix::UserScript user{[&] { return Orvix::TakeInTurn(steps, next); }};
                    EXPECT_EQ(session.Run(), ok ? 0 : 1);
                }
                EXPECT_EQ(next, steps.size()) << "steps left";
                EXPECT_EQ(session.GetResults().Get<std::int32_t>('QhRS'), ok ? 0 : -128);
                EXPECT_EQ(session.GetResultPath().empty(), !ok);
                break;
            }
        }
    }

    const Command fSilent;
    Command fAttended;
    std::optional<PluginLibrary> fLibrary;
    /// The library's instance as last loaded, to find classes that it left registered after it went.
    HINSTANCE fModule = nullptr;
};

TEST_F(Soak, ManyRunsWithUnloadsBetweenSomeGiveBackAllThatTheyTook) {
    // Every kind of run, and an unload, so that the system's caches and the heap's own bookkeeping have grown for
    // each before the baseline.
    constexpr RunKind kWarmUp[] = {RunKind::About, RunKind::Silent, RunKind::DialogOK, RunKind::DialogCancel};
    Load();
    for (const RunKind kind : kWarmUp) {
        Run(kind);
    }
    Unload();
    ASSERT_FALSE(HasFailure());
    const Footprint baseline = Measure(fModule);

    std::mt19937 random{20261229};
    int unloadCount = 1;
    Load();
    for (int run = static_cast<int>(std::size(kWarmUp)), count = GetRunCount(); run < count; ++run) {
        SCOPED_TRACE(testing::Message{} << "run " << run);
        Run(static_cast<RunKind>(random() % std::size(kWarmUp)));
        ASSERT_FALSE(HasFailure());
        if (random() % 4 == 0) {
            Unload();
            Load();
            ++unloadCount;
        }
    }
    Unload();
    const Footprint end = Measure(fModule);
    std::cout << GetRunCount() << " runs, " << unloadCount << " unloads after the baseline\nbaseline: " << baseline
              << "\nend:      " << end << '\n';

    // A load in which the library has thrown leaves some 530 bytes behind: the runtime's record of the thread, which it
    // keeps for reuse in a list of the library's own, and two of its locks. Nothing else drifts.
    constexpr std::size_t kHeapSlackPerUnload = 1024;
    EXPECT_LE(end.heapBytes, baseline.heapBytes + kHeapSlackPerUnload * unloadCount);
    EXPECT_EQ(end.handles, baseline.handles);
    EXPECT_EQ(end.gdiObjects, baseline.gdiObjects);
    EXPECT_EQ(end.userObjects, baseline.userObjects);
    EXPECT_EQ(end.windows.topLevel, baseline.windows.topLevel);
    EXPECT_EQ(end.windows.all, baseline.windows.all);
    EXPECT_EQ(end.classes, baseline.classes);
    EXPECT_EQ(end.firstFreeThreadSlot, baseline.firstFreeThreadSlot);
}

}  // namespace
}  // namespace Project
