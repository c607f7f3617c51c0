#include "core/errors/host_error.h"
#include "core/host_link/lumetra_filter.h"
#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using namespace Lumetra;

class HostServices : public testing::Test {
protected:
    HostServices() { filter->CallParameters(&host.block); }

    FakeHost host;
    std::optional<CLumetraFilter> filter{std::in_place};
};

Result GetThrownCode(auto action) {
    try {
        action();
    } catch (const CLumetraError& error) {
        return error.GetCode();
    }
    return kResult_NoError;
}

TEST_F(HostServices, GiveDefaultsWithoutTablesOrEvenABlock) {
    FilterBlock empty;
    for (FilterBlock* block : {&empty, static_cast<FilterBlock*>(nullptr)}) {
        EXPECT_EQ(filter->CallPrepare(block), 0);
        filter->SetHostBusy();
        filter->SetLargeDocument(true);
        filter->SetHostByteFlag(true);
        filter->ReserveBufferSpace(1);
        filter->DisplayPixels({}, {}, nullptr);
        EXPECT_EQ(filter->GetTileSize(), 16384);
        EXPECT_EQ(filter->GetHostVersion(), 0x100u);
        EXPECT_EQ(filter->GetHostVersionText(), "");
        EXPECT_EQ(filter->CountResources('Test'), 0);
        EXPECT_EQ(filter->GetAbortProc(), nullptr);
        EXPECT_EQ(filter->GetLayerCount(), 0);
        EXPECT_EQ(filter->FindChannelDescriptors(kLayer_Merged).channels, nullptr);
        EXPECT_EQ(filter->GetFloatOrigin(), IntPoint{});
        EXPECT_FALSE(filter->IsLargeDocument() || filter->CanReadDescriptor() || filter->HasFullPropertyProcs());
        EXPECT_EQ(GetThrownCode([&] { filter->NewHandle(1); }), -108);
        EXPECT_EQ(GetThrownCode([&] { filter->AllocateBuffer(1); }), -108);
    }
}

TEST_F(HostServices, NeverCallPastTheEndOfATable) {
    const Handle handle = filter->NewHandle(5);
    host.handleProcs.setSize = [](Handle, std::int32_t) { return kResult_FreedBlock; };
    host.handleProcs.disposeRegular = [](Handle) { ADD_FAILURE(); };

    host.handleProcs.header.count = 4;
    EXPECT_EQ(GetThrownCode([&] { filter->SetHandleSize(handle, 9); }), kResult_FreedBlock);
    EXPECT_EQ(filter->LockHandle(handle), nullptr);

    host.handleProcs.header.count = 1;
    filter->DisposeHandle(handle);
    EXPECT_EQ(GetThrownCode([&] { filter->NewHandle(1); }), -108);

    host.handleProcs.header.count = -1;
    EXPECT_EQ(filter->GetHandleSize(handle), 0);

    host.handleProcs.header.count = 7;
    EXPECT_EQ(filter->GetHandleSize(handle), 5);
    EXPECT_FALSE(filter->HasFullHandleProcs());
    host.handleProcs.recoverSpace = [](std::int32_t) {};
    EXPECT_TRUE(filter->HasFullHandleProcs());
    filter->DisposeRegularHandle(handle);
}

TEST_F(HostServices, ReadNoMoreOfAPropertyThanItsHandleHolds) {
    host[kProperty_VersionDigits] = "001100020003000400050006";
    EXPECT_EQ(filter->GetHostVersionNumbers(), (CHostServices::VersionNumbers{11, 2, 3, 4, 5, 6}));
    filter->GetSimpleProperty(kProperty_VersionDigits);  // Must dispose of the handle that it did not want.

    host.handleProcs.getSize = [](Handle) { return 6; };
    EXPECT_EQ(filter->GetHostVersionText(), "001100");
    EXPECT_NE(filter->GetHostVersionNumbers().value()[2], 3);
}

TEST_F(HostServices, TellTheHostWhenThePluginIsBusy) {
    filter->SetHostBusy();
    EXPECT_EQ(filter->GetSimpleProperty(kProperty_Busy), 1);
    filter->SetHostIdle();
    EXPECT_EQ(filter->GetSimpleProperty(kProperty_Busy), 0);
}

TEST_F(HostServices, AcquireASuiteOnceAndReleaseAllInAFixedOrder) {
    static constexpr FeatureSuite features{[](const char* name) -> Boolean { return name == std::string{"Fast"}; }};
    static const UIHooksSuite hooks{.getMainWindow = ::GetDesktopWindow};
    EXPECT_FALSE(filter->IsFeatureAvailable("Fast"));

    host.Offer(features);
    host.Offer(hooks);
    EXPECT_TRUE(filter->IsFeatureAvailable("Fast"));
    EXPECT_FALSE(filter->IsFeatureAvailable("Slow"));
    EXPECT_EQ(filter->PassUpQuery(), ::GetDesktopWindow());
    EXPECT_EQ(host.acquired, (std::vector<std::string>{FeatureSuite::kName, UIHooksSuite::kName}));

    filter.reset();
    EXPECT_EQ(host.released, (std::vector<std::string>{UIHooksSuite::kName, FeatureSuite::kName}));
}

TEST_F(HostServices, FallBackToTheBasePixelRecordForGood) {
    static std::vector<std::int32_t> versions;
    host.block.displayProc = [](const PixelRecord* pixels, const Rect32*, Point32, HDC) {
        versions.push_back(pixels->version);
        return pixels->version > 2 ? kResult_BadParameter : kResult_NoError;
    };
    for (const std::int32_t version : {1, 2, 3, 2}) {
        filter->DisplayPixels({.version = version}, {}, nullptr);
    }
    EXPECT_EQ(versions, (std::vector{1, 2, 3, 1, 1}));
}

TEST_F(HostServices, TranslateThroughWorvelRatherThanRapidpane) {
    static int liveStrings = 0;
    static constexpr WorvelSuite strings{
        .release = [](WorvelString) { return --liveStrings, kResult_NoError; },
        .getLength = [](WorvelString) { return 5u; },
        .exportText =
            [](WorvelString, wchar_t* buffer, std::uint32_t capacity) {
                std::copy_n(L"Gr\u00FCn", capacity, buffer);
                return kResult_NoError;
            },
    };
    static constexpr WorvelDictionarySuite dictionary{.translate = [](PluginRef, const char* literal, WorvelString*) {
        if (literal != std::string{"$$$/Test/Green=Green"}) return kResult_BadParameter;
        ++liveStrings;
        return kResult_NoError;
    }};
    static constexpr RapidpaneSuite3 rapidpane{
        .localize = [](const std::uint8_t*, wchar_t*, std::int32_t) { return 0; }};
    host.Offer(strings);
    host.Offer(dictionary);
    host.Offer(rapidpane);

    EXPECT_EQ(CStr{"$$$/Test/Green=Green"}.Localized(), CStr::CStrFromWide(L"Gr\u00FCn"));
    EXPECT_EQ(CStr{"$$$/Test/Red=Red"}.Localized(), "Red");
    EXPECT_EQ(liveStrings, 0);
}

TEST_F(HostServices, KeepRapidpaneTextsWithinTheirBuffers) {
    // Answers with twenty times the literal's length.
    static constexpr RapidpaneSuite3 rapidpane{
        .localize = [](const std::uint8_t* literal, wchar_t* buffer, std::int32_t capacity) {
            std::fill_n(buffer, capacity, L'x');
            return literal[0] * 20;
        }};
    host.Offer(rapidpane);

    for (const auto& [literalLength, expected] : {std::pair{0u, 0u}, {2, 39}, {256, 4095}}) {
        CStr text = CStr::CStrFromChar('a', literalLength);
        EXPECT_TRUE(filter->Translate(text));
        EXPECT_EQ(text, CStr::CStrFromChar('x', expected));
    }
}

}  // namespace
}  // namespace Orvix
