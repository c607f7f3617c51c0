// How the built library fails. WatchedSession sees to it that no failure leaks anything or leaves a file.
#include "host/session/plugin_library.h"
#include "tests/support/user_script.h"
#include "tests/uifilter/loaded_module.h"
#include "tests/uifilter/watched_session.h"

#include <functional>

namespace Project {
namespace {

using namespace StandIn;
using Lumetra::kResult_BadParameter;
using Lumetra::kResult_Failed;
using Lumetra::Selector;

// GoogleTest builds a fresh fixture for each test, so a test may alter fCommand without affecting
// the others. Cases within one test share it, though, and see what earlier cases put there.
class FailingRun : public testing::Test {
protected:
    const PluginLibrary fLibrary;
    /// With 16 bits, the sources are read once more while the result file is open.
    Command fCommand{MakeSmallBracket({Depth::Bits16})};
};

// Bytes that WriteToSmallDisk will still accept, counted over all file handles together. It is a
// global because the replaced import is a plain function that can carry no state. Each run uses it
// up, so it has to be set again before the next.
DWORD gRoomOnDisk = 0;

// Fails in two stages, as a real disk may. With 10 bytes of room, a write of 30 succeeds but
// reports 10 written, and only the next call fails with ERROR_DISK_FULL. A caller that checks just
// the return value would miss the short write.
BOOL WINAPI WriteToSmallDisk(HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
    if (gRoomOnDisk == 0) {
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    const DWORD fitting = std::min(count, gRoomOnDisk);
    gRoomOnDisk -= fitting;
    return ::WriteFile(file, bytes, fitting, written, overlapped);
}

TEST_F(FailingRun, ReportsADiskThatFillsUp) {
    // The header's 14 characters, without the terminating null, plus 96 * 64 pixels of 12 bytes:
    // 14 + 73,728 = 73,742.
    constexpr DWORD kFileSize = sizeof "PF\n96 64\n-1.0\n" - 1 + 96 * 64 * 12;
    const ReplacedImport smallDisk{fLibrary.GetModule(), "WriteFile", reinterpret_cast<void*>(WriteToSmallDisk)};
    // No room for the first write, room that ends amid the pixels (36,871), one byte too few, and
    // an exact fit. The exact fit also shows that the library writes no more than kFileSize
    // through this import.
    for (const DWORD room : {DWORD{0}, kFileSize / 2, kFileSize - 1, kFileSize}) {
        SCOPED_TRACE(room);
        gRoomOnDisk = room;
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};

        const bool fits = room == kFileSize;
        EXPECT_EQ(session.Run(), fits ? 0 : kResult_Failed);
        EXPECT_EQ(session.GetAlerts().size(), fits ? 0u : 1u);
        EXPECT_EQ(session.GetResultPath().empty(), !fits);
    }
}

TEST_F(FailingRun, ReportsATemporaryFolderThatCannotTakeTheFile) {
    // The first folder does not exist. The second has a name of 280 characters, beyond the 255
    // that Windows file systems allow for one part of a path.
    for (const std::wstring& name : {std::wstring{L"missing\\"}, std::wstring(280, L'x') + L'\\'}) {
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        session.SetTemporaryFolder(session.GetFolder().GetPath(name));
        // Well above the 10'000'000 that brings the space warning in the next test, so that the
        // folder is left as the cause.
        session.SetFreeSpace(1'000'000'000);

        EXPECT_EQ(session.Run(), kResult_Failed);
        EXPECT_EQ(session.GetAlerts().size(), 1u);
    }
}

TEST_F(FailingRun, WarnsOfTooLittleSpaceBeforeItReadsAPixel) {
    WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
    session.SetFreeSpace(10'000'000);

    EXPECT_EQ(session.Run(), kResult_Failed);
    ASSERT_EQ(session.GetAlerts().size(), 1u);
    EXPECT_NE(session.GetAlerts()[0].find("not enough space on the default volume"), std::string::npos);
    // Shows the order: the space is checked before any pixels are requested from the host.
    EXPECT_EQ(session.GetCalls().Count("channelPorts.read"), 0u);
}

TEST_F(FailingRun, RefusesRecordsThatCannotBeMerged) {
    // Changes a copy of the layers and describes that, so the records disagree with the layers the
    // session still has. Renaming all[1] thus names a layer that is not there.
    const auto describe = [&](std::function<void(std::vector<Exposure>&)> change) {
        std::vector<Exposure> exposures = fCommand.layers;
        change(exposures);
        return DescribeSources(exposures);
    };
    const std::string sound = DescribeSources(fCommand.layers);
    // Records that cannot be read or matched to a layer give kResult_BadParameter. Those that read
    // well but offer no usable set of exposures give kResult_Failed.
    const struct {
        const char* why;
        std::string records;
        Lumetra::Result expected;
    } cases[] = {
        {"none", "", kResult_BadParameter},
        {"an empty line", sound + "\n", kResult_BadParameter},
        {"negative width", "fWidth\t-96\t" + sound, kResult_BadParameter},
        {"no such layer", describe([](auto& all) { all[1].name = "other"; }), kResult_BadParameter},
        {"cut escape", sound + "fWidth\t96\tfHeight\t64\tfExposure\t9\tfFullName\t%E2%", kResult_BadParameter},
        {"one source", describe([](auto& all) { all.resize(1); }), kResult_Failed},
        {"all alike", describe([](auto& all) {
             // The braced list copies all[0] three times before the assignment replaces the
             // vector's contents.
             all = {all[0], all[0], all[0]};
         }),
         kResult_Failed},
        {"no exposure data", describe([](auto& all) { all[4].data = {}; }), kResult_Failed},
        {"negative time", describe([](auto& all) { all[2].data.seconds = -1; }), kResult_Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fCommand.parameters.Put(Lumetra::kKey_Sources, c.records);
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        EXPECT_EQ(session.Call(Selector::Prepare), c.expected);
        // Unlike a full disk, even the kResult_Failed cases here raise no alert.
        EXPECT_TRUE(session.GetAlerts().empty());
    }
}

TEST_F(FailingRun, RefusesABlockThatLacksWhatItNeeds) {
    using Lumetra::FilterBlock;
    using Lumetra::ImageMode;
    const struct {
        const char* why;
        void (*change)(FilterBlock&);
    } cases[] = {
        {"one bit", [](FilterBlock& block) { block.imageMode = ImageMode{0}; }},
        {"four channels", [](FilterBlock& block) { block.imageMode = ImageMode{4}; }},
        {"32 bits", [](FilterBlock& block) { block.imageMode = ImageMode::Rgb32; }},
        {"no document", [](FilterBlock& block) { block.document = nullptr; }},
        {"no parameters", [](FilterBlock& block) { block.descriptorParams = nullptr; }},
        {"no suites", [](FilterBlock& block) { block.basicSuite = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
        // The block belongs to the session, so it can be changed only after the session is built,
        // and must be before Run.
        c.change(session.GetBlock());
        EXPECT_EQ(session.Run(), kResult_BadParameter);
    }
}

TEST_F(FailingRun, RefusesALayerThatLacksAChannel) {
    // Only the pixels are swapped for grey ones; the layer keeps its name and exposure data.
    fCommand.layers[3].image = MakeSmallBracket({Depth::Bits16, Colors::Gray})[3].image;
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((WatchedSession{fLibrary.GetEntryPoint(), fCommand}.Run()), kResult_BadParameter);
}

TEST_F(FailingRun, StartsWithoutAMergeOnlyToSayThatItIsCancelled) {
    WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
    session.GetCalls().Fail("channelPorts.read");
    // The rest is meaningful only if Prepare failed, since Start must then answer without a merge.
    ASSERT_NE(session.Call(Selector::Prepare), 0);

    EXPECT_EQ(session.Call(Selector::Start), kResult_Failed);
    const Descriptor& results = session.GetResults();
    // Compares the order of the keys as well as their presence.
    EXPECT_EQ(results.GetKeys(), (std::vector<Key>{'QhRS', 'QhTp', 'QhOD', 'QhAT'}));
    EXPECT_EQ(results.Get<std::int32_t>('QhRS'), -128);
    EXPECT_EQ(results.Get<std::string>('QhTp'), "");
}

/// The plug-in's own top-level window of this thread whose title is the plug-in's name, or null.
HWND FindAlert() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t title[32]{};
            ::GetWindowTextW(window, title, 32);
            // Returning TRUE goes on to the next window; hidden windows and other titles are
            // passed over.
            if (!::IsWindowVisible(window) || std::wstring_view{title} != L"Tonefuse") return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring ClassOf(HWND window) {
    // Zeroed, so that a window whose class cannot be read yields an empty name.
    wchar_t name[64]{};
    ::GetClassNameW(window, name, 64);
    return name;
}

TEST_F(FailingRun, AnAttendedRunShowsItsWarningInTheFrameworksAlert) {
    fCommand.playMode = Lumetra::PlayMode::WithDialog;
    WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
    session.SetFreeSpace(10'000'000);

    std::wstring alertClass;
    // Run does not return while the alert waits, so the script has to answer it. It waits for the
    // alert to be in the foreground, where typed keys go, and notes the class before Return closes
    // the window.
    const Orvix::UserScript user{[&] { return FindAlert() && ::GetForegroundWindow() == FindAlert(); },
                                 [&] { alertClass = ClassOf(FindAlert()); }, Orvix::Type(VK_RETURN)};
    EXPECT_EQ(session.Run(), kResult_Failed);
    // Still empty if the script never found the alert, which would let the next check pass for
    // nothing.
    EXPECT_FALSE(alertClass.empty());
    EXPECT_NE(alertClass, L"#32770") << "the system's message box";
    EXPECT_TRUE(session.GetAlerts().empty()) << "nothing for an unattended run to catch";
}

}  // namespace
}  // namespace Project
