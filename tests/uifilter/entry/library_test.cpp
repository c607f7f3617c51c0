#include "core/host_interface/memory_suites.h"
#include "core/platform/unique_handle.h"
#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Orvix {
namespace {

using namespace Lumetra;

constexpr wchar_t kLibraryName[] = L"Tonefuse.dll";

template <class T>
const T* AtAddress(HMODULE library, DWORD relativeAddress) {
    return reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(library) + relativeAddress);
}

template <class T>
const T* GetDirectory(HMODULE library, int entry) {
    const auto* headers = AtAddress<IMAGE_NT_HEADERS>(library, AtAddress<IMAGE_DOS_HEADER>(library, 0)->e_lfanew);
    return AtAddress<T>(library, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

TEST(Library, ExportsItsEntryPointAloneAndImportsOnlyTheSystem) {
    const UniqueLibrary library{::LoadLibraryW(kLibraryName)};
    ASSERT_TRUE(library);

    EXPECT_EQ(GetDirectory<IMAGE_EXPORT_DIRECTORY>(library.get(), IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions, 1u);
    EntryPoint* entry = FindExport<EntryPoint>(library.get(), "EntryFI");
    EXPECT_NE(entry, nullptr);
    EXPECT_EQ(FindExport<EntryPoint>(library.get(), MAKEINTRESOURCEA(1)), entry);
    EXPECT_TRUE(::FindResourceW(library.get(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST));

    const std::set<std::string> system{"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "kernel32.dll",
                                       "msimg32.dll",  "msvcrt.dll",   "ole32.dll",    "shell32.dll", "user32.dll"};
    const auto* import = GetDirectory<IMAGE_IMPORT_DESCRIPTOR>(library.get(), IMAGE_DIRECTORY_ENTRY_IMPORT);
    for (; import->Name != 0; ++import) {
        std::string name = AtAddress<char>(library.get(), import->Name);
        ::CharLowerA(name.data());
        EXPECT_TRUE(system.contains(name)) << name;
    }
}

void TakeThroughEverySelector(EntryPoint& entry) {
    FakeHost host;
    const BufferSuite bufferSuite;
    host.Offer(bufferSuite);
    LargeDocumentRecord largeDocument;
    host.block.largeDocument = &largeDocument;
    host.block.maxSpace = 500'000'001;
    AboutRecord about{.basicSuite = host.block.basicSuite};
    std::intptr_t data = 0;
    const auto call = [&](Selector selector, void* record) {
        Result result = 99;
        entry(selector, record, &data, &result);
        return result;
    };

    EXPECT_EQ(call(Selector::About, &about), 0);
    EXPECT_EQ(call(Selector{6}, nullptr), 0);
    EXPECT_EQ(call(Selector::Parameters, &host.block), 0);
    EXPECT_EQ(largeDocument.inUse, 1);
    EXPECT_EQ(call(Selector::Prepare, &host.block), 0);
    EXPECT_EQ(host.block.maxSpace, 100'000'000u);
    EXPECT_EQ(host.acquired, std::vector<std::string>{BufferSuite::kName}) << "no virtual heap was installed";
    EXPECT_EQ(call(Selector::Continue, &host.block), 0);
    EXPECT_EQ(call(Selector::Finish, &host.block), 0);
    // There is nothing to merge.
    EXPECT_EQ(call(Selector::Start, &host.block), 1);
}

TEST(Library, AnswersEverySelectorUnloadsAndDoesSoAgain) {
    for (int load = 0; load < 2; ++load) {
        UniqueLibrary library{::LoadLibraryW(kLibraryName)};
        EntryPoint* entry = FindExport<EntryPoint>(library.get(), "EntryFI");
        ASSERT_NE(entry, nullptr);
        TakeThroughEverySelector(*entry);

        library.reset();
        EXPECT_EQ(::GetModuleHandleW(kLibraryName), nullptr);
    }
}

}  // namespace
}  // namespace Orvix
