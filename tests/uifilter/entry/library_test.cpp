/*
 * Loads the built library and checks it from outside: first the module's exports, manifest and
 * imports, then a command taken through the selectors. Those calls share one session and its
 * filter block, so their order matters.
 */
#include "core/platform/unique_handle.h"
#include "host/session/plugin_library.h"
#include "tests/uifilter/loaded_module.h"
#include "tests/uifilter/watched_session.h"

#include <set>
#include <string>

namespace Project {
namespace {

using namespace StandIn;
using Lumetra::Selector;

TEST(Library, ExportsItsEntryPointAloneAndImportsOnlyTheSystem) {
    const PluginLibrary library;
    const HMODULE module = library.GetModule();

    EXPECT_EQ(CountExports(module), 1u);
    EXPECT_EQ(Orvix::FindExport<Lumetra::EntryPoint>(module, "EntryFI"), &library.GetEntryPoint());
    // Ordinal 1 must lead to the same function as the name does.
    EXPECT_EQ(Orvix::FindExport<Lumetra::EntryPoint>(module, MAKEINTRESOURCEA(1)), &library.GetEntryPoint());
    EXPECT_TRUE(::FindResourceW(module, ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST));

    const std::set<std::string> system{"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "kernel32.dll",
                                       "msimg32.dll",  "msvcrt.dll",   "ole32.dll",    "shell32.dll", "user32.dll"};
    for (const std::string_view imported : GetImportedLibraries(module)) {
        // CharLowerA writes in place and needs a terminating null; a string_view promises neither,
        // hence the copy.
        std::string name{imported};
        ::CharLowerA(name.data());
        EXPECT_TRUE(system.contains(name)) << name;
    }
}

void TakeThroughEverySelector(Lumetra::EntryPoint& entryPoint) {
    WatchedSession session{entryPoint, Command{MakeSmallBracket()}};
    Lumetra::FilterBlock& block = session.GetBlock();
    // Both fields start at values that the calls must change: maxSpace is 100'000'000 after
    // Prepare, and byteFlag is false after Start.
    block.maxSpace = 500'000'001;
    block.byteFlag = true;

    EXPECT_EQ(session.Call(Selector::About), 0);
    EXPECT_EQ(session.Call(Selector{6}), 0);
    EXPECT_EQ(session.Call(Selector::Parameters), 0);
    EXPECT_EQ(block.largeDocument->inUse, 1);
    EXPECT_EQ(session.Call(Selector::Prepare), 0);
    EXPECT_EQ(std::uint32_t{block.maxSpace}, 100'000'000u);
    EXPECT_EQ(session.GetCalls().Count("bufferProcs.reserve"), 1u);
    EXPECT_EQ(session.GetHoldings().size(), 13u) << "the twelve suites, and the virtual heap's";
    EXPECT_EQ(session.Call(Selector::Start), 0);
    EXPECT_FALSE(block.byteFlag);
    EXPECT_EQ(session.GetCalls().Count("toning.reset"), 2u);
    EXPECT_EQ(session.Call(Selector::Continue), 0);
    EXPECT_EQ(session.Call(Selector::Finish), 0);
}

TEST(Library, AnswersEverySelectorUnloadsAndDoesSoAgain) {
    for (int load = 0; load < 2; ++load) {
        // The temporary library lives until this statement ends, so the entry point stays valid
        // throughout the call, and the library is destroyed before the next line looks for the
        // module.
        TakeThroughEverySelector(PluginLibrary{}.GetEntryPoint());
        EXPECT_EQ(::GetModuleHandleW(L"Tonefuse.dll"), nullptr);
    }
}

}  // namespace
}  // namespace Project
