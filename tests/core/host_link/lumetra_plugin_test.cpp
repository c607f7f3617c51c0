#include "core/host_link/lumetra_filter.h"
#include "core/platform/unique_handle.h"
#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using namespace Lumetra;

TEST(LumetraPlugin, IdentifiesTheHostAndItsVersion) {
    static constexpr HelpSuite light{.isLightHost = []() -> Boolean { return true; }};
    static constexpr HelpSuite full{.isLightHost = []() -> Boolean { return false; }};
    static LargeDocumentRecord large;
    const struct {
        const char* why;
        Code signature;
        void (*setUp)(FakeHost&);
        Code kind;
        std::uint32_t version;
    } cases[] = {
        {"says nothing", 'QZ7K', [](FakeHost&) {}, 'QZ7K', 0x700},
        {"large documents", 'QZ7K', [](FakeHost& h) { h.block.largeDocument = &large; }, 'QZ7K', 0x800},
        {"tells its version", 'QZ7K', [](FakeHost& h) { h[kProperty_Version] = 0x000BF1F2; }, 'QZ7K', 0xB12},
        {"light by its digits", 'QZ7K', [](FakeHost& h) { h[kProperty_VersionDigits] = "1057"; }, 'QZ7R', 0x200},
        {"help beats digits", 'QZ7K', [](FakeHost& h) { h[kProperty_VersionDigits] = "1057", h.Offer(full); }, 'QZ7K',
         0x700},
        {"unsigned but light", 0, [](FakeHost& h) { h.Offer(light); }, 'QZ7R', 0x200},
        {"a shared signature", 'LXQa',
         [](FakeHost& h) { h[kProperty_LxqaKind] = 'Wuzo', h[kProperty_LxqaVersion] = 0x1234; }, 'Wuzo', 0x1234},
        {"another scheme of versions", 'Hvnt', [](FakeHost&) {}, 'Hvnt', 0x10000},
        {"a stranger", 'Tovy', [](FakeHost& h) { h.Offer(light); }, 'Tovy', 0x100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FakeHost host;
        host.block.hostSignature = c.signature;
        c.setUp(host);
        CLumetraFilter filter;
        filter.CallParameters(&host.block);
        EXPECT_EQ(filter.GetHostKind(), c.kind);
        EXPECT_EQ(filter.GetHostVersion(), c.version);
    }
}

TEST(LumetraPlugin, HidesPalettesWhileStartedButNotForAbout) {
    static std::vector<bool> calls;
    static constexpr PaletteSuite suite{[](Boolean hidden) { calls.push_back(hidden); }};
    FakeHost host;
    host.Offer(suite);
    {
        CLumetraFilter filter{kPlugin_HidePalettes};
        const AboutRecord about{.basicSuite = host.block.basicSuite};
        filter.CallAbout(&about);
        EXPECT_TRUE(calls.empty());
        filter.Start();
        filter.Stop();
        filter.Start();
    }
    EXPECT_EQ(calls, (std::vector{true, false, true, false}));
}

using UniqueWindow = UniqueHandle<HWND, ::DestroyWindow>;

UniqueWindow MakeWindow(const wchar_t* className, DWORD style, HWND parent = nullptr) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.lpszClassName = className;
    ::RegisterClassW(&windowClass);
    return UniqueWindow{::CreateWindowExW(0, className, L"", style, 0, 0, 50, 50, parent, nullptr, nullptr, nullptr)};
}

TEST(LumetraPlugin, WithoutTheSuiteShowsAgainJustTheWindowsThatItHid) {
    const UniqueWindow mainWindow = MakeWindow(L"Main", WS_POPUP | WS_VISIBLE);
    const UniqueWindow dock = MakeWindow(L"Dock", WS_CHILD | WS_VISIBLE, mainWindow.get());
    const UniqueWindow bar = MakeWindow(L"LumetBarWClass", WS_CHILD | WS_VISIBLE, dock.get());
    const UniqueWindow open = MakeWindow(L"LXFloatC", WS_POPUP | WS_VISIBLE, mainWindow.get());
    const UniqueWindow closed = MakeWindow(L"LXFloatC", WS_POPUP, mainWindow.get());
    const auto getVisible = [&] {
        return std::vector{::IsWindowVisible(dock.get()), ::IsWindowVisible(bar.get()), ::IsWindowVisible(open.get()),
                           ::IsWindowVisible(closed.get())};
    };
    FakeHost host;
    const PlatformData platformData{mainWindow.get()};
    host.block.platformData = &platformData;
    CLumetraFilter filter;
    filter.CallParameters(&host.block);

    filter.HideHostPalettes();
    EXPECT_EQ(getVisible(), (std::vector{TRUE, FALSE, FALSE, FALSE}));
    ::SetWindowPos(open.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    filter.RestoreHostPalettes();
    EXPECT_EQ(getVisible(), (std::vector{TRUE, TRUE, TRUE, FALSE}));
}

}  // namespace
}  // namespace Orvix
