/*
 * Drives a Session with an entry point that belongs to the tests: Start is handed to gStart, and
 * the other selectors just succeed. Some tests run the session through its selectors; others call
 * the suites directly, as a plug-in would, and then ask the session what is still held. The suites
 * are global tables, so the session whose counts are wanted is made before they are called. The
 * last test needs no session and checks the JSON text alone.
 */
#include "host/session/session.h"

#include "host/scripting/json.h"
#include "host/suites/suites.h"
#include "host/system/text.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace StandIn {
namespace {

using Lumetra::Result;
using Lumetra::Selector;

/// What the plug-in of these tests does at Start.
std::function<Result(Lumetra::FilterBlock&)> gStart;

// Calling an empty std::function throws, so a test that gets as far as Start must set gStart
// first. The record is read as a FilterBlock at Start only.
void EntryPoint(Selector selector, void* record, std::intptr_t*, Result* result) {
    *result = selector == Selector::Start ? gStart(*static_cast<Lumetra::FilterBlock*>(record)) : 0;
}

// The 3 x 2 pixels are where the expected fWidth, fHeight and fCorners come from.
Exposure MakeExposure(std::string name, ExposureData data = {}) {
    return {std::move(name), std::move(data), std::make_shared<Image>(ImageFormat{3, 2})};
}

TEST(Session, DescribesASourceSoThatNoValuePassesForAKeyOrASeparator) {
    // The name begins with a key and holds a percent sign and a tab: its first letter becomes %66,
    // the others %25 and %09. In the camera's text the line break becomes a space.
    const Exposure exposures[] = {MakeExposure("fCameraID 5%\tü.jpg", {0.125, 4, 200, "fWidth\nII"})};
    EXPECT_EQ(DescribeSources(exposures),
              "fWidth\t3\tfHeight\t2\tfAspectRatio\t1\tfDepth\t8\tfConnectedTo\t-1\tfLayerID\t1\t"
              "fExposure\t0.125\tfAperture\t4\tfISOValue\t200\tfCorners\t0 0 3 0 3 2 0 2\t"
              "fFullName\t%66CameraID 5%25%09ü.jpg\tfCameraID\tfWidth II\t\n");

    // The aperture is 2 x log2 of the f-number: 4 for f/4, but 0 for f/1, where the smallest
    // normal double is expected instead.
    const Exposure wideOpen[] = {MakeExposure("a", {.fNumber = 1})};
    EXPECT_NE(DescribeSources(wideOpen).find("fAperture\t2.2250738585072014e-308\t"), std::string::npos);
}

TEST(Session, NamesALayerByTheFirst63CodePointsOfTheFileName) {
    // The file name has 62 + 2 = 64 code points, so only the last € goes. A limit of 63 bytes
    // would cut into the first, which takes three in UTF-8.
    Session session{EntryPoint, Command{{MakeExposure("a"), MakeExposure("C:\\x\\" + std::string(62, 'a') + "€€")}}};
    EXPECT_EQ(session.GetBlock().document->layers->next->name, std::string(62, 'a') + "€");
}

TEST(Session, LetsGoOfTheSourcesOnlyOnceTheRunIsOver) {
    gStart = [](Lumetra::FilterBlock&) { return Result{0}; };
    Command command{{MakeExposure("a.jpg")}};
    const std::weak_ptr<Image> pixels = command.layers.front().image;
    Session session{EntryPoint, command};
    // Drops the test's own share of the pixels, so that the weak pointer now tells of the
    // session's alone.
    command.layers.clear();
    ASSERT_EQ(session.Call(Selector::Parameters), 0);
    ASSERT_EQ(session.Call(Selector::Prepare), 0);
    // Between Prepare and the end of the run this has to keep the sources.
    session.ReleaseSources();
    EXPECT_FALSE(pixels.expired()) << "released while the plug-in may read them";
    ASSERT_EQ(session.Run(), 0);
    session.ReleaseSources();
    EXPECT_TRUE(pixels.expired());
}

TEST(Session, CountsWhatIsHeldAndWhatIsMisused) {
    Session session{EntryPoint, Command{{}}};
    const void* suite = nullptr;
    // The refused request must not count: below, the suite is held once.
    EXPECT_NE(kBasicSuite.acquire(Lumetra::ListSuite::kName, 99, &suite), 0);
    EXPECT_EQ(kBasicSuite.acquire(Lumetra::ListSuite::kName, Lumetra::ListSuite::kVersion, &suite), 0);
    Lumetra::Descriptor descriptor{};
    Lumetra::List own{}, lent{};
    kDescriptorSuite.make(&descriptor);
    kListSuite.make(&own);
    kDescriptorSuite.putList(descriptor, 'list', own);
    EXPECT_EQ(kDescriptorSuite.getList(descriptor, 'list', &lent), 0);
    const Lumetra::Handle handle = kHandleSuite.make(4);
    const Lumetra::Handle parameters = session.GetBlock().descriptorParams->descriptor;
    kHandleSuite.lock(parameters);
    // The list from getList is lent and not counted, and of the session's own parameters only the
    // lock is.
    EXPECT_EQ(
        session.GetHoldings(),
        (Holdings{
            {Lumetra::ListSuite::kName, 1}, {"descriptors", 1}, {"lists", 1}, {"handles", 1}, {"locked handles", 1}}));

    kHandleSuite.unlock(parameters);
    kBasicSuite.release(Lumetra::ListSuite::kName, Lumetra::ListSuite::kVersion);
    kListSuite.free(own);
    kDescriptorSuite.free(descriptor);
    kHandleSuite.dispose(handle);
    EXPECT_EQ(session.GetHoldings(), Holdings{});

    // Three misuses follow: using a lent list whose descriptor is gone, freeing a descriptor
    // twice, and disposing of a handle that is the session's.
    std::uint32_t count = 0;
    EXPECT_NE(kListSuite.getCount(lent, &count), 0);
    EXPECT_NE(kDescriptorSuite.free(descriptor), 0);
    kHandleSuite.dispose(session.GetBlock().descriptorParams->descriptor);
    EXPECT_EQ(session.GetHoldings(), (Holdings{{"misuses", 3}}));
}

TEST(Session, FailsTheChosenCallButStillTakesThingsBack) {
    Session session{EntryPoint, Command{{}}};
    Lumetra::List list{};
    session.GetCalls().Fail("list.make", 2, Lumetra::kResult_OutOfMemory);
    EXPECT_EQ(kListSuite.make(&list), 0);
    EXPECT_FALSE(session.GetCalls().HasFailed());
    EXPECT_EQ(kListSuite.make(&list), Lumetra::kResult_OutOfMemory);

    // A bare number counts calls of every name since the session began: two list.make came before,
    // so the next call is the third.
    session.GetCalls().Fail(3);
    // Reports the error yet frees the list, as the empty holdings at the end show.
    EXPECT_EQ(kListSuite.free(list), CallLog::kDefaultError);
    session.GetCalls().Fail("handle.make");
    EXPECT_EQ(kHandleSuite.make(4), nullptr);
    EXPECT_EQ(session.GetHoldings(), Holdings{});
}

TEST(Session, TakesTheResultsAndDeletesTheirFile) {
    const Orvix::TemporaryFolder folder;
    gStart = [&](Lumetra::FilterBlock& block) {
        Lumetra::Descriptor results{};
        kDescriptorSuite.make(&results);
        kDescriptorSuite.putString(results, Lumetra::kKey_ResultPath, ToUtf8(folder.Write(L"é.pfm", "")).c_str());
        // Puts the results where the parameters were; the session must then account for both
        // handles, since no holdings may remain.
        kDescriptorSuite.toHandle(results, &block.descriptorParams->descriptor);
        return kDescriptorSuite.free(results);
    };
    {
        Session session{EntryPoint, Command{{}}};
        EXPECT_EQ(session.Run(), 0);
        EXPECT_EQ(session.GetResultPath(), folder.GetPath(L"é.pfm"));
        EXPECT_EQ(session.GetHoldings(), Holdings{});
        EXPECT_TRUE(folder.Has(L"é.pfm"));
    }
    // The file lasts as long as the session and goes with it.
    EXPECT_FALSE(folder.Has(L"é.pfm"));
}

TEST(Session, ASilentRunDismissesAlertsAndKeepsTheirTexts) {
    gStart = [](Lumetra::FilterBlock&) {
        ::MessageBoxW(nullptr, L"No space ☹", L"Title", MB_OK | MB_ICONERROR);
        ::MessageBoxW(nullptr, L"Go on?", L"Title", MB_YESNO);
        return Lumetra::kResult_Failed;
    };
    Session session{EntryPoint, Command{{}}};
    // Run returns only if both boxes were answered without a user.
    EXPECT_EQ(session.Run(), Lumetra::kResult_Failed);
    EXPECT_EQ(session.GetAlerts(), (std::vector<std::string>{"No space ☹", "Go on?"}));
}

TEST(Json, WritesEveryKindOfValue) {
    Descriptor point;
    point.Put('Cnty', true);
    Descriptor results;
    results.Put('QhRS', 1);
    results.Put('QhTp', std::string{"C:\\\"é\"\n"});
    // NaN has no form in JSON and becomes null; the object's code CrPt is left out of the text.
    results.Put(GetKeyOfName("curve"), List{0.1, std::nan(""), Object{'CrPt', point}, List{}});
    // Replaces the first value but keeps its place, so QhRS still comes first.
    results.Put('QhRS', -128);
    EXPECT_EQ(ToJson(results),
              R"({"QhRS": -128, "QhTp": "C:\\\"é\"\u000A", "curve": [0.1, null, {"Cnty": true}, []]})");
}

}  // namespace
}  // namespace StandIn
