// Attended runs of the release program, as a user starts it: its dialogs open in its own process, and the user works
// them from this one with the mouse and the keyboard. The files written tell what came of it.
#include "host/images/decoder.h"
#include "host/images/encoder.h"
#include "host/images/float_map.h"
#include "host/sample/sample_scene.h"
#include "host/system/com.h"
#include "tests/host/host_process.h"
#include "tests/host/tiff_builder.h"
#include "tests/support/user_script.h"
#include "tests/support/user_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

using Orvix::Append;
using Orvix::ClickAt;
using Orvix::ClickOn;
using Orvix::UserStep;
using Steps = Orvix::UserSteps;

constexpr std::wstring_view kMergeTitlePrefix = L"Tonefuse Pro (";
constexpr std::wstring_view kManualTitle = L"Manually Set EV";

// What the program makes of its generated sample.
constexpr int kSampleWidth = 1200;
constexpr int kSampleHeight = 800;

std::wstring TextOf(HWND window) {
    wchar_t text[128]{};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    std::wstring plain = text;
    std::erase(plain, L'&');
    return plain;
}

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[32]{};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    return _wcsicmp(className, name) == 0;
}

/// The children of a dialog in the order in which its layout made them.
std::vector<HWND> ChildrenOf(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

HWND FindButton(HWND dialog, std::wstring_view label) {
    for (HWND child : ChildrenOf(dialog)) {
        if (IsClass(child, L"Button") && TextOf(child) == label) return child;
    }
    return nullptr;
}

/// A dialog of the program, found by its title, once it is shown and has the keyboard.
struct ProgramDialog {
    DWORD process = 0;
    std::wstring_view title;
    bool isPrefix = false;
    HWND window = nullptr;

    bool Find() {
        window = nullptr;
        ::EnumWindows(
            [](HWND candidate, LPARAM self) {
                auto& dialog = *reinterpret_cast<ProgramDialog*>(self);
                DWORD owner = 0;
                ::GetWindowThreadProcessId(candidate, &owner);
                const std::wstring text = TextOf(candidate);
                if (owner != dialog.process || !::IsWindowVisible(candidate)) return TRUE;
                if (dialog.isPrefix ? !text.starts_with(dialog.title) : text != dialog.title) return TRUE;
                dialog.window = candidate;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(this));
        return window && ::GetForegroundWindow() == window && FindButton(window, L"OK");
    }
};

/// What the screen shows of the window.
Image CaptureWindow(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();

    Image picture{{width, height, Colors::Rgb, Depth::Bits8}};
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int channel = 0; channel < 3; ++channel)
                picture.SetLevel(x, y, channel, pixel[2 - channel]);
        }
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

/// With TONEFUSE_SCREENSHOTS naming a folder, a step that saves the window there as NAME.png for a person to look
/// at, once its picture has stopped changing from one look to the next few; without it, nothing.
UserStep KeepForPeople(std::function<HWND()> window, std::string name) {
    constexpr int kSameLooks = 5;
    const char* folder = std::getenv("TONEFUSE_SCREENSHOTS");
    if (!folder) return [] {};
    return [=, last = std::optional<Image>{}, same = 0]() mutable {
        // The reply comes once the window's thread has handled all that was sent to it before.
        ::SendMessageW(window(), WM_NULL, 0, 0);
        Image picture = CaptureWindow(window());
        same = last && *last == picture ? same + 1 : 0;
        last = std::move(picture);
        if (same < kSameLooks) return false;
        const OleScope ole;
        const std::string bytes = EncodeImage(*last, ImageFileKind::Png);
        std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary}.write(bytes.data(),
                                                                                         std::ssize(bytes));
        return true;
    };
}

/// tonefuse-host.exe of the release build, run to its end while the user takes the steps.
HostProcessResult RunAttended(const Orvix::TemporaryFolder& folder, std::wstring_view arguments,
                              const std::function<Steps(const HostProcess&)>& makeSteps) {
    HostProcess program{folder, arguments, GetReleaseProgramPath()};
    Steps steps = makeSteps(program);
    std::size_t next = 0;
    const Orvix::UserScript user{[&] { return Orvix::TakeInTurn(steps, next); }};
    HostProcessResult run = program.Finish();
    EXPECT_EQ(next, steps.size()) << "the program ended with steps left: " << run.errors;
    return run;
}

/// The steps that wait for the merge dialog and press one of its buttons. With a screenshot's name, it is kept for
/// people first, when they asked for screenshots.
Steps PressInMergeDialog(const HostProcess& program, std::wstring_view button, std::string screenshot = {}) {
    auto dialog = std::make_shared<ProgramDialog>(ProgramDialog{program.GetId(), kMergeTitlePrefix, true});
    Steps steps{[dialog] { return dialog->Find(); }};
    if (!screenshot.empty() && std::getenv("TONEFUSE_SCREENSHOTS")) {
        // At the size of a small screen, which suits a page better than the whole of this one.
        steps.push_back(
            [dialog] { ::SetWindowPos(dialog->window, nullptr, 0, 0, 1024, 700, SWP_NOZORDER | SWP_NOACTIVATE); });
        // Twice the zoom's minus button, below the preview's left corner, so that the preview shows the whole
        // picture again.
        for (const wchar_t* zoom : {L"(66.7%)", L"(50.0%)"}) {
            Append(steps, ClickAt([dialog] {
                       RECT rect{};
                       ::GetWindowRect(dialog->window, &rect);
                       return POINT{rect.left + 24, rect.top + 531};
                   }));
            steps.push_back([dialog, zoom] { return TextOf(dialog->window).ends_with(zoom); });
        }
        steps.push_back(KeepForPeople([dialog] { return dialog->window; }, screenshot));
    }
    Append(steps, ClickOn([dialog, label = std::wstring{button}] { return FindButton(dialog->window, label); }));
    return steps;
}

/// How closely the picture's brightness follows the scene's, block by block: the correlation of their logarithms.
double CorrelateWithScene(const Image& picture, const FloatMap& scene) {
    constexpr int kBlock = 20;
    const double white = GetWhiteLevel(picture.GetFormat().depth);
    std::vector<std::pair<double, double>> blocks;
    for (int top = 0; top + kBlock <= scene.height; top += kBlock) {
        for (int left = 0; left + kBlock <= scene.width; left += kBlock) {
            double shown = 0;
            double radiance = 0;
            for (int y = top; y < top + kBlock; ++y) {
                for (int x = left; x < left + kBlock; ++x) {
                    shown += 0.2126 * picture.GetLevel(x, y, 0) + 0.7152 * picture.GetLevel(x, y, 1) +
                             0.0722 * picture.GetLevel(x, y, 2);
                    radiance += GetLuminance(scene.At(x, y));
                }
            }
            blocks.emplace_back(std::log(shown / white / (kBlock * kBlock) + 1e-3), std::log(radiance));
        }
    }
    double meanA = 0;
    double meanB = 0;
    for (const auto& [a, b] : blocks) {
        meanA += a / blocks.size();
        meanB += b / blocks.size();
    }
    double covariance = 0;
    double varianceA = 0;
    double varianceB = 0;
    for (const auto& [a, b] : blocks) {
        covariance += (a - meanA) * (b - meanB);
        varianceA += (a - meanA) * (a - meanA);
        varianceB += (b - meanB) * (b - meanB);
    }
    return covariance / std::sqrt(varianceA * varianceB);
}

/// The share of the picture's samples at black or at white.
std::pair<double, double> GetClippedShares(const Image& picture) {
    const int white = GetWhiteLevel(picture.GetFormat().depth);
    std::size_t black = 0;
    std::size_t full = 0;
    std::size_t all = 0;
    for (int channel = 0; channel < picture.GetFormat().GetChannelCount(); ++channel) {
        picture.VisitPlane(channel, [&](auto plane) {
            black += std::ranges::count(plane, 0);
            full += std::ranges::count_if(plane, [&](auto level) { return level >= white; });
            all += plane.size();
        });
    }
    return {static_cast<double>(black) / all, static_cast<double>(full) / all};
}

TEST(AttendedProgram, OKInTheMergeDialogWritesTheTonedPictureOfTheSample) {
    const Orvix::TemporaryFolder folder;
    const HostProcessResult run = RunAttended(folder, L"", [](const HostProcess& program) {
        return PressInMergeDialog(program, L"OK", "merge_dialog_sample");
    });
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "merged.png\n");
    EXPECT_EQ(run.errors, "");

    const Image picture = DecodeImage(folder.Read(L"merged.png"));
    ASSERT_EQ(picture.GetFormat(), (ImageFormat{kSampleWidth, kSampleHeight, Colors::Rgb, Depth::Bits16}));
    EXPECT_GT(CorrelateWithScene(picture, RenderSampleScene(kSampleWidth, kSampleHeight)), 0.9);
    const auto [black, white] = GetClippedShares(picture);
    EXPECT_LT(black, 0.01) << "no shadows crushed";
    EXPECT_LT(white, 0.04) << "no more than the sun and its glint burnt out";
}

TEST(AttendedProgram, CancelInTheMergeDialogWritesNothingAndSaysSo) {
    const Orvix::TemporaryFolder folder;
    folder.Write(L"out.png", "old");
    const HostProcessResult run = RunAttended(
        folder, L"-o out.png", [](const HostProcess& program) { return PressInMergeDialog(program, L"Cancel"); });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "tonefuse: the merge was cancelled\n");
    EXPECT_EQ(folder.Read(L"out.png"), "old");
    EXPECT_FALSE(folder.Has(L"out.pfm"));
}

TEST(AttendedProgram, ExposuresEnteredForPhotographsWithoutExifMergeAsTheirTimesWould) {
    const Orvix::TemporaryFolder folder;
    const FloatMap scene = RenderSampleScene(96, 64);
    const std::pair<const wchar_t*, double> shots[] = {{L"a.tif", 1}, {L"b.tif", 1.0 / 4}, {L"c.tif", 1.0 / 16}};
    for (const auto& [name, seconds] : shots) {
        Exposure exposure = Camera{}.Photograph(scene, seconds);
        exposure.data = {};
        folder.Write(name, EncodeTiff(exposure));
    }
    const HostProcessResult timed =
        RunHostProcess(folder, L"--silent --times 1,1/4,1/16 -o timed.pfm a.tif b.tif c.tif");
    ASSERT_EQ(timed.exitCode, 0) << timed.errors;

    // Two stops apart, brightest first, in the order of the files.
    const std::wstring evs[] = {L"13.64", L"11.64", L"9.64"};
    const HostProcessResult run =
        RunAttended(folder, L"-o entered.pfm a.tif b.tif c.tif", [&evs](const HostProcess& program) {
            auto dialog = std::make_shared<ProgramDialog>(ProgramDialog{program.GetId(), kManualTitle});
            const auto child = [dialog](const wchar_t* className, std::size_t index) {
                return [=] {
                    std::vector<HWND> found;
                    std::ranges::copy_if(ChildrenOf(dialog->window), std::back_inserter(found), [&](HWND window) {
                        const LONG_PTR type = ::GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
                        const bool isRadio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
                        return IsClass(window, className) && (_wcsicmp(className, L"Button") != 0 || isRadio);
                    });
                    return found.at(index);
                };
            };
            Steps steps{[dialog] { return dialog->Find(); }};
            Append(steps, ClickOn(child(L"Button", 1)));  // the second of the radio buttons: by EV
            for (std::size_t i = 0; i < std::size(evs); ++i) {
                Append(steps, ClickOn(child(L"Edit", 0)));
                steps.push_back(Orvix::Type(VK_END));
                for (int j = 0; j < 8; ++j)
                    steps.push_back(Orvix::Type(VK_BACK));
                steps.push_back(Orvix::TypeText(evs[i]));
                if (i + 1 < std::size(evs))
                    Append(steps, ClickOn([dialog] { return FindButton(dialog->window, L">"); }));
            }
            steps.push_back([dialog] { return ::IsWindowEnabled(FindButton(dialog->window, L"OK")) != FALSE; });
            Append(steps, ClickOn([dialog] { return FindButton(dialog->window, L"OK"); }));
            Append(steps, PressInMergeDialog(program, L"OK"));
            return steps;
        });
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "entered.pfm\n");

    // Whatever the EVs' origin, the radiances keep the ratios that the times give.
    const FloatMap expected = ReadFloatMap(folder.GetPath(L"timed.pfm"), RowOrder::BottomUp);
    const FloatMap entered = ReadFloatMap(folder.GetPath(L"entered.pfm"), RowOrder::BottomUp);
    ASSERT_EQ(entered.pixels.size(), expected.pixels.size());
    std::vector<double> stops;
    for (std::size_t i = 0; i < entered.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel)
            stops.push_back(std::log2(double{entered.pixels[i][channel]} / expected.pixels[i][channel]));
    }
    const auto [lowest, highest] = std::ranges::minmax(stops);
    EXPECT_LT(highest - lowest, 0.01);
}

}  // namespace
}  // namespace StandIn
