/*
 * Exercises the toning suite through the function table that a plug-in calls, and the display
 * procedure beside it. The suite's functions take no session argument, so a Session has to be
 * alive before they are called; they read their images, preset folder and user prompts from it.
 * The preset tests share a fixture in which queued names and a chosen path answer for the user,
 * and real files in a temporary folder show what was stored. The toning tests compare the suite's
 * bytes with those of a direct ToneMap call. The display tests draw into a bitmap in memory and
 * read its pixels back.
 */
#include "host/sample/sample_scene.h"
#include "host/session/session.h"
#include "host/suites/suites.h"
#include "host/suites/toning_presets.h"
#include "host/system/text.h"
#include "host/toning/camera_slope.h"
#include "host/toning/shadow_floor.h"
#include "host/toning/tone_mapper.h"
#include "tests/host/toning/steep_camera.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <optional>
#include <set>

namespace StandIn {
namespace {

using Lumetra::ToningParams;
using Lumetra::ToningSuite;

// Reports success and does nothing else. A Session needs an entry point, but these tests call the
// suites directly.
void EntryPoint(Lumetra::Selector, void*, std::intptr_t*, Lumetra::Result* result) {
    *result = 0;
}

// Reads the preset list, which ends with a null pointer. The count passed back covers the built-in
// presets alone, so it is smaller than the number of names once the user has saved some. The names
// are copied into strings, so a list taken before a save or a deletion can still be compared
// afterwards.
std::vector<std::string> GetNames(std::int32_t* builtInCount = nullptr) {
    const char* const* texts = nullptr;
    // Starts at a count that no list can have, so a call that succeeded without setting it would
    // show.
    std::int32_t count = -1;
    EXPECT_EQ(kToningSuite.getPresetNames(&texts, &count), 0);
    if (builtInCount) *builtInCount = count;
    std::vector<std::string> names;
    for (; texts && *texts; ++texts)
        names.emplace_back(*texts);
    return names;
}

/// A session whose user presets live in a folder of the test's, and whose user answers from a queue.
class ToningSuiteTest : public testing::Test {
protected:
    // The prompts capture this and read the fixture's members when they are called, so a test can
    // set its answers at any time before the suite asks.
    ToningSuiteTest() {
        SuiteState& state = fSession.GetSuiteState();
        state.presetFolder = fFolder.GetPath(L"Presets\\");
        // An empty queue stands for a user who cancels. That differs from an empty string in the
        // queue, which is a name that was given and has to be refused.
        state.askPresetName = [this]() -> std::optional<std::string> {
            if (fNames.empty()) return std::nullopt;
            std::string name = fNames.front();
            fNames.pop_front();
            return name;
        };
        // Notes the folder that the dialog would open in. Unlike a queued name, the chosen file is
        // not used up, so it answers each later question until a test replaces it. While it is
        // unset the user cancels.
        state.askPresetFile = [this](const std::wstring& folder) -> std::optional<std::wstring> {
            fAskedFolder = folder;
            return fChosenFile;
        };
        // Each test starts from the defaults for an image of 600 by 400, and the expectations
        // about radius build on that size.
        EXPECT_EQ(kToningSuite.getDefaults(nullptr, &fParams, 600, 400), 0);
    }

    /// A record unlike the defaults in every field that a preset keeps.
    static ToningParams MakeCharacterful() {
        // The values differ from one another as well as from the defaults, so two fields swapped
        // in a preset would show. The three curve points stay in ascending order and within 0 to
        // 255.
        ToningParams params{.method = Lumetra::ToningMethod::LocalAdaptation,
                            .exposure = 0.5f,
                            .gamma = 1.2f,
                            .radius = 40,
                            .threshold = 1.25f,
                            .contrast = 1.5f,
                            .vibrance = 30,
                            .highlights = -40,
                            .detail = 120,
                            .saturation = 10,
                            .localExposure = -0.25f,
                            .shadow = 15,
                            .curvePointCount = 3,
                            .curvePoints = {{0, 0}, {140, 120}, {255, 255}},
                            .removesGhosts = true};
        // Marks the middle one of the three curve points, the only one that is not an end of the
        // curve.
        params.isCorner[1] = 1;
        return params;
    }

    // Declared before the session, so it is destroyed after it and the folder outlasts everything
    // that was told its path.
    Orvix::TemporaryFolder fFolder;
    Session fSession{EntryPoint, Command{{}}};
    std::deque<std::string> fNames;
    std::optional<std::wstring> fChosenFile;
    std::wstring fAskedFolder;
    ToningParams fParams;
};

// Compares whole records, presetIndex included, so a test that expects another index must set it
// first. It is stricter than comparing values: 0.0f and -0.0f differ here. The tests write
// EXPECT_TRUE(a == b) because EXPECT_EQ compares inside gtest's own namespace, where lookup does
// not reach this operator.
bool operator==(const ToningParams& a, const ToningParams& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the same bytes, as a preset keeps them; it has no padding.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(ToningSuiteTest, GivesNaturalDefaultsForTheImageSize) {
    ToningParams big;
    EXPECT_EQ(kToningSuite.getDefaults(&fParams, &big, 2000, 1000), 0);
    EXPECT_EQ(fParams.method, Lumetra::ToningMethod::LocalAdaptation);
    // The radius follows the shorter side: 1000 / 400 is 2.5, while the longer sides would give
    // 2000 / 600, about 3.3.
    EXPECT_FLOAT_EQ(big.radius, 2.5f * fParams.radius);
    // Two points, the last at (255, 255), are the fewest that span the whole range of levels.
    EXPECT_EQ(fParams.curvePointCount, 2);
    EXPECT_EQ(fParams.curvePoints[1].input, 255);
    EXPECT_EQ(fParams.curvePoints[1].output, 255);
    // Without a record to fill, the call has to report an error and not write through the null
    // pointer.
    EXPECT_NE(kToningSuite.getDefaults(nullptr, nullptr, 10, 10), 0);
    // The reset returns nothing to check, so the session's log of calls is what shows that it
    // arrived.
    kToningSuite.reset();
    EXPECT_EQ(fSession.GetCalls().Count("toning.reset"), 1u);
}

TEST_F(ToningSuiteTest, TonesBrighterRadianceToHigherLevels) {
    constexpr int kWidth = 16;
    constexpr int kHeight = 8;
    std::vector<float> radiance(kWidth * kHeight);
    // Each row climbs by a factor of 1.5 a column, from 0.01 to 0.01 * 1.5^15, about 4.4. The rows
    // are alike, so brightness changes along x only.
    for (int i = 0; i < kWidth * kHeight; ++i)
        radiance[i] = 0.01f * std::pow(1.5f, static_cast<float>(i % kWidth));
    std::vector<std::uint8_t> toned(kWidth * kHeight);
    for (const auto method : {Lumetra::ToningMethod::HighlightCompression, Lumetra::ToningMethod::ExposureAndGamma,
                              Lumetra::ToningMethod::EqualizeHistogram, Lumetra::ToningMethod::LocalAdaptation}) {
        // Names the method in a failure message, as the four share the same expectations.
        SCOPED_TRACE(static_cast<int>(method));
        fParams.method = method;
        // One buffer serves as all three planes, which makes the picture grey. The three results
        // are written over one another in toned, which does no harm as long as they are equal.
        ASSERT_EQ(kToningSuite.toneMap(&fParams, kWidth, kHeight, radiance.data(), radiance.data(), radiance.data(),
                                       toned.data(), toned.data(), toned.data()),
                  0);
        // Compares the two ends of row 4, the darkest and the brightest column. Only their order
        // is checked, since the methods give different levels.
        EXPECT_LT(toned[kWidth * 4], toned[kWidth * 4 + kWidth - 1]);
    }
    // One missing plane or an empty width is enough to refuse the whole call.
    EXPECT_NE(kToningSuite.toneMap(&fParams, kWidth, kHeight, radiance.data(), nullptr, radiance.data(), toned.data(),
                                   toned.data(), toned.data()),
              0);
    EXPECT_NE(kToningSuite.toneMap(&fParams, 0, kHeight, radiance.data(), radiance.data(), radiance.data(),
                                   toned.data(), toned.data(), toned.data()),
              0);
}

TEST(ToningSuite, TonesTheReducedCopyOfAPreviewAtTheDocumentsScale) {
    // The plug-in previews a copy a quarter of the document's side, with the record's radius reduced to match.
    constexpr int kWidth = 64;
    constexpr int kHeight = 16;
    // The document is 256 by 64 and the preview 64 by 16, so the suite has to arrive at a scale of
    // 64 / 256 = 0.25 from the session's images. The pixels of the image do not matter here.
    const auto image = std::make_shared<Image>(ImageFormat{4 * kWidth, 4 * kHeight, Colors::Rgb, Depth::Bits8});
    // Not mentioned again, but it must live until the suite has been called, because the scale
    // comes from its images.
    const Session session{EntryPoint, Command{{{"a.png", {}, image}, {"b.png", {}, image}}}};
    std::vector<float> radiance(kWidth * kHeight);
    // A small texture on both sides of a strong edge: the factor runs from 0.7 to 1.3, so the left
    // half lies between 0.07 and 0.13 and the right half between 3.5 and 6.5. A flat picture would
    // give local adaptation nothing that depends on the scale.
    for (int i = 0; i < kWidth * kHeight; ++i)
        radiance[i] = 0.1f * (1 + 0.15f * static_cast<float>((i * 7) % 5 - 2)) * (i % kWidth < kWidth / 2 ? 1 : 50);
    const ToningParams params{.method = Lumetra::ToningMethod::LocalAdaptation,
                              .gamma = 1,
                              .radius = 3,
                              .threshold = 0.5f,
                              .contrast = 1,
                              .detail = 200,
                              .smoothsEdges = true};
    std::vector<std::uint8_t> bySuite(radiance.size());
    ASSERT_EQ(kToningSuite.toneMap(&params, kWidth, kHeight, radiance.data(), radiance.data(), radiance.data(),
                                   bySuite.data(), bySuite.data(), bySuite.data()),
              0);
    // Tones the same samples without the suite, so that the scale is the only thing that varies
    // between calls.
    const auto tone = [&](float pixelScale) {
        std::vector<std::uint8_t> toned(radiance.size());
        ToneMap(params, pixelScale, RadianceSamples::Grey(kWidth, kHeight, radiance.data()),
                Toned8Samples::Grey(kWidth, kHeight, toned.data()));
        return toned;
    };
    EXPECT_EQ(bySuite, tone(0.25f));
    // Shows that the scale matters for this picture. Without it the equality above would also hold
    // for a suite that ignored the document's size.
    EXPECT_NE(bySuite, tone(1));
}

// The merge dialog's preview shows the picture as OK will write it: the suite tones it with the colour of the camera
// that took the document's photographs, the floor of their shadows and the light of their scene, as the written
// picture is toned, and not with the radiance's colour, the toe of a picture toned alone or a key told by its pixels.
TEST(ToningSuite, TonesThePreviewWithTheColourShadowsAndLightOfThePhotographsOfTheDocument) {
    constexpr int kWidth = 120;
    constexpr int kHeight = 80;
    const FloatMap scene = RenderSampleScene(kWidth, kHeight);
    std::vector<Exposure> bracket;
    for (const double seconds : kSampleTimes) {
        // The levels are made with the original time and only the recorded time is changed
        // afterwards. The same levels in 64 times the time mean a sixty-fourth of the light, six
        // stops less, so the light of the scene is no longer what the pixels of the preview would
        // suggest.
        bracket.push_back(PhotographSteeply(scene, seconds));
        // Taken at dusk: the same photographs in longer times.
        bracket.back().data.seconds *= 64;
    }
    const Session session{EntryPoint, Command{bracket}};
    // The three estimates must exist and the colour must not be neutral. Otherwise leaving one out
    // would change nothing, and the inequalities at the end would fail for a reason that has
    // nothing to do with the suite.
    ASSERT_FALSE(session.GetCameraColour().KeepsRatios());
    ASSERT_TRUE(session.GetShadowFloor());
    ASSERT_TRUE(session.GetKeyLight());

    // The preview is fed the scene's own radiance, split into planes, and not a merge of the
    // bracket. What the suite knows of the photographs can therefore come only from the session.
    std::array<std::vector<float>, 3> planes;
    for (int c = 0; c < 3; ++c)
        for (const Radiance& radiance : scene.pixels)
            planes[c].push_back(radiance[c]);
    ToningParams params{};
    ASSERT_EQ(kToningSuite.getDefaults(nullptr, &params, kWidth, kHeight), 0);
    std::array<std::vector<std::uint8_t>, 3> preview;
    preview.fill(std::vector<std::uint8_t>(scene.pixels.size()));
    ASSERT_EQ(kToningSuite.toneMap(&params, kWidth, kHeight, planes[0].data(), planes[1].data(), planes[2].data(),
                                   preview[0].data(), preview[1].data(), preview[2].data()),
              0);
    // Tones the planes directly with the given colour, floor and light. The scale is 1, as for a
    // preview that is not reduced.
    const auto tone = [&](const CameraColour& camera, const std::optional<ShadowFloor>& floor,
                          const std::optional<KeyLight>& light) {
        std::array<std::vector<std::uint8_t>, 3> toned;
        toned.fill(std::vector<std::uint8_t>(scene.pixels.size()));
        ToneMap(params, 1,
                RadianceSamples::Planar(kWidth, kHeight, planes[0].data(), planes[1].data(), planes[2].data()),
                Toned8Samples::Planar(kWidth, kHeight, toned[0].data(), toned[1].data(), toned[2].data()), camera,
                floor, light);
        return toned;
    };
    // Estimated again from the same bracket, apart from the session, so the comparison does not
    // rest on values that the session itself handed out.
    const CameraColour camera = EstimateCameraColour(bracket);
    const std::optional<ShadowFloor> floor = ShadowFloor::Estimate(bracket);
    const std::optional<KeyLight> light = KeyLight::Estimate(bracket);
    // The first comparison uses all three estimates. Each of the others withholds one, which shows
    // that every one of them leaves its mark on the preview.
    EXPECT_EQ(preview, tone(camera, floor, light));
    EXPECT_NE(preview, tone({}, floor, light));
    EXPECT_NE(preview, tone(camera, std::nullopt, light));
    EXPECT_NE(preview, tone(camera, floor, std::nullopt));
}

TEST_F(ToningSuiteTest, AppliesBuiltInPresetsAtTheRecordsScale) {
    std::int32_t builtInCount = 0;
    const std::vector<std::string> names = GetNames(&builtInCount);
    ASSERT_GE(builtInCount, 3);
    // The user's folder is still empty, so the list holds the built-in presets and nothing more.
    EXPECT_EQ(std::ssize(names), builtInCount);

    const ToningParams defaults = fParams;
    std::set<std::vector<float>> looks;
    for (int index = 0; index < builtInCount; ++index) {
        ToningParams params = defaults;
        // A marker value. The index in the record counts the user's presets, so loading a built-in
        // one has to leave it alone.
        params.presetIndex = 7;
        ASSERT_EQ(kToningSuite.loadPreset(&params, index), 0);
        EXPECT_EQ(params.presetIndex, 7);
        // A preset brings a radius in proportion to the record's own, not a fixed number of pixels
        // that would be tiny in a large image.
        EXPECT_GT(params.radius, 0.3f * defaults.radius);
        EXPECT_LE(params.curvePointCount, 16);
        // Five fields stand for the look of a preset. The set drops duplicates, so its size equals
        // the count only if no two presets agree in all five.
        looks.insert({params.threshold, params.contrast, params.detail, params.saturation, params.shadow});
    }
    EXPECT_EQ(std::ssize(looks), builtInCount);
    // A built-in preset cannot be deleted, and the refused attempt must leave the list as it was.
    EXPECT_NE(kToningSuite.deletePreset(0), 0);
    EXPECT_EQ(GetNames(), names);
}

TEST_F(ToningSuiteTest, SavesLoadsAndDeletesUserPresetsAsFiles) {
    // The number of built-in presets, which is also the position of the user's first preset in the
    // list.
    std::int32_t b = 0;
    GetNames(&b);
    ToningParams mine = MakeCharacterful();
    // Given in the reverse of their sorted order, so that the second save has to move the first
    // preset down the list.
    fNames = {"Mine", "Another"};

    ASSERT_EQ(kToningSuite.savePreset(&mine), 0);
    EXPECT_EQ(mine.presetIndex, 0);
    EXPECT_TRUE(fFolder.Has(L"Presets\\Mine.tonepreset"));
    EXPECT_LT(fFolder.Read(L"Presets\\Mine.tonepreset").size(), 512u);
    ToningParams another = fParams;
    ASSERT_EQ(kToningSuite.savePreset(&another), 0);
    // The record's index counts the user's presets; the list of names counts all.
    EXPECT_EQ(another.presetIndex, 0);
    const std::vector<std::string> names = GetNames();
    ASSERT_EQ(std::ssize(names), b + 2);
    // The user's presets follow the built-in ones, sorted by name and not by the time of saving.
    EXPECT_EQ(names[b], "Another");
    EXPECT_EQ(names[b + 1], "Mine");

    ToningParams loaded = fParams;
    ASSERT_EQ(kToningSuite.loadPreset(&loaded, b + 1), 0);
    // Mine was at index 0 when it was saved and has moved to 1 since Another came before it.
    // Everything else must come back byte for byte.
    ToningParams expected = mine;
    expected.presetIndex = 1;
    EXPECT_TRUE(loaded == expected);

    // After the deletion Mine moves up to position b, so b + 1 is now one past the end and neither
    // deleting nor loading may accept it.
    ASSERT_EQ(kToningSuite.deletePreset(b), 0);
    EXPECT_FALSE(fFolder.Has(L"Presets\\Another.tonepreset"));
    EXPECT_EQ(GetNames().back(), "Mine");
    EXPECT_NE(kToningSuite.deletePreset(b + 1), 0);
    EXPECT_NE(kToningSuite.loadPreset(&loaded, b + 1), 0);
}

TEST_F(ToningSuiteTest, LeavesTheRecordAloneWhenTheUserCancelsOrNamesBadly) {
    const ToningParams before = fParams;
    // No name is queued yet, so the user cancels, which has a result code of its own.
    EXPECT_EQ(kToningSuite.savePreset(&fParams), Lumetra::kResult_UserCanceled);
    // A name with a path separator, the name of a built-in preset, and no name at all. Each save
    // takes one from the queue.
    fNames = {"a/b", GetNames().front(), ""};
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(kToningSuite.savePreset(&fParams), 0);
    EXPECT_EQ(kToningSuite.loadPreset(&fParams, ToningSuite::kAskUserForPreset), Lumetra::kResult_UserCanceled);
    // Covers all five failed calls at once, presetIndex included.
    EXPECT_TRUE(fParams == before);
}

TEST_F(ToningSuiteTest, ADamagedPresetFailsOnlyItsOwnLoad) {
    std::int32_t b = 0;
    GetNames(&b);
    ToningParams good = MakeCharacterful();
    fNames = {"Good"};
    ASSERT_EQ(kToningSuite.savePreset(&good), 0);
    // Each of the bad files is damaged in a different way. This one is a whole, valid encoding in
    // which a single byte is changed: 17 points are one more than the 16 that a curve may have.
    std::string outOfRange = EncodePreset(good);
    outOfRange[8 + 48] = 17;  // the point count
    fFolder.Write(L"Presets\\Bad count.tonepreset", outOfRange);
    fFolder.Write(L"Presets\\Cut.tonepreset", EncodePreset(good).substr(0, 100));
    fFolder.Write(L"Presets\\Alien.tonepreset", std::string(212, 'x'));
    const std::vector<std::string> names = GetNames();
    // The damaged files are listed along with the good one: contents are judged when a preset is
    // loaded, not when the names are gathered.
    ASSERT_EQ(std::ssize(names), b + 4);

    const ToningParams before = fParams;
    for (int index = b; index < b + 4; ++index) {
        SCOPED_TRACE(names[index]);
        const Lumetra::Result result = kToningSuite.loadPreset(&fParams, index);
        // Found by name, so the loop does not depend on where the good preset is sorted. Its load
        // changes the record, which is put back so that the next failure is compared with the same
        // starting point.
        if (names[index] == "Good") {
            EXPECT_EQ(result, 0);
            fParams = before;
        } else {
            EXPECT_NE(result, 0);
            EXPECT_TRUE(fParams == before);
        }
    }
    // The same damaged file reached through the user's choice, which must be refused as it is from
    // the list.
    fChosenFile = fFolder.GetPath(L"Presets\\Cut.tonepreset");
    EXPECT_NE(kToningSuite.loadPreset(&fParams, ToningSuite::kAskUserForPreset), 0);
    EXPECT_TRUE(fParams == before);
}

TEST_F(ToningSuiteTest, LoadsAPresetThatTheUserChoosesAndKeepsItAmongTheirs) {
    std::int32_t b = 0;
    GetNames(&b);
    fNames = {"Kept"};
    ToningParams kept = MakeCharacterful();
    ASSERT_EQ(kToningSuite.savePreset(&kept), 0);
    // Lies outside the preset folder, so it is not in the list until the user chooses it.
    fFolder.Write(L"Elsewhere\\Brought.tonepreset", EncodePreset(MakeCharacterful()));

    fChosenFile = fFolder.GetPath(L"Elsewhere\\Brought.tonepreset");
    ASSERT_EQ(kToningSuite.loadPreset(&fParams, ToningSuite::kAskUserForPreset), 0);
    // The user is asked to choose in the preset folder, even though the file comes from elsewhere.
    EXPECT_EQ(fAskedFolder, fFolder.GetPath(L"Presets\\"));
    // The loaded file has joined the user's presets under its own name. Brought sorts before Kept,
    // so it takes index 0 and position b.
    EXPECT_EQ(fParams.presetIndex, 0);
    EXPECT_EQ(fParams.detail, 120);
    EXPECT_EQ(GetNames()[b], "Brought");

    // A file that is already in the preset folder is recognised as the preset it is, now at index
    // 1.
    fChosenFile = fFolder.GetPath(L"Presets\\Kept.tonepreset");
    ASSERT_EQ(kToningSuite.loadPreset(&fParams, ToningSuite::kAskUserForPreset), 0);
    EXPECT_EQ(fParams.presetIndex, 1);
}

TEST_F(ToningSuiteTest, OffersNoFeatureUnlessTold) {
    const void* suite = nullptr;
    // Suites are handed out as untyped pointers. The name and version asked for are what make the
    // cast below valid.
    ASSERT_EQ(kBasicSuite.acquire(Lumetra::FeatureSuite::kName, Lumetra::FeatureSuite::kVersion, &suite), 0);
    const auto& features = *static_cast<const Lumetra::FeatureSuite*>(suite);
    EXPECT_FALSE(features.isAvailable("KRTFilterAvailable"));
    // The suite acquired earlier sees the change at once, since it looks the feature up at each
    // call.
    fSession.GetSuiteState().features.insert("KRTFilterAvailable");
    EXPECT_TRUE(features.isAvailable("KRTFilterAvailable"));
    EXPECT_FALSE(features.isAvailable(nullptr));
    kBasicSuite.release(Lumetra::FeatureSuite::kName, Lumetra::FeatureSuite::kVersion);
}

/// What a display call drew into a white bitmap, as 0xRRGGBB.
std::vector<std::uint32_t> Draw(const Lumetra::PixelRecord& pixels, const Lumetra::Rect32& area, int width, int height,
                                Lumetra::Result* result) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so the first pixel in memory is the top left
    // one. At 32 bits a pixel the rows need no padding, and the whole bitmap can be read as width
    // * height numbers.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Kept so that it can be selected again before the cleanup, because GDI does not delete a
    // bitmap that is still selected into a device context.
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    std::fill_n(static_cast<std::uint32_t*>(bits), width * height, 0xFFFFFF);
    *result = kDisplayProc(&pixels, &area, {1, 1}, dc);
    ::GdiFlush();
    // Copied after the flush, as GDI may still hold drawing back in a batch, and before
    // DeleteObject, which frees the memory behind bits.
    std::vector<std::uint32_t> drawn(static_cast<std::uint32_t*>(bits),
                                     static_cast<std::uint32_t*>(bits) + width * height);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    // The top byte of each pixel carries no colour and drawing may change it, so it is cleared
    // before pixels are compared.
    for (std::uint32_t& pixel : drawn)
        pixel &= 0xFFFFFF;
    return drawn;
}

TEST_F(ToningSuiteTest, DisplaysTheAreaAtItsDestination) {
    // Two rows of three, in a larger buffer whose rows are four samples apart.
    const std::uint8_t red[] = {10, 20, 30, 0, 40, 50, 60, 0};
    const std::uint8_t green[] = {1, 2, 3, 0, 4, 5, 6, 0};
    const std::uint8_t blue[] = {100, 110, 120, 0, 130, 140, 150, 0};
    // Bounds run top, left, bottom, right: rows 10 and 11, columns 20 to 22. The planes point at
    // the sample for row 10, column 20.
    Lumetra::PixelRecord rgb{.bounds = {10, 20, 12, 23},
                             .mode = Lumetra::ImageMode::Rgb8,
                             .bitsPerSample = 8,
                             .rowBytes = 4,
                             .planes = {red, green, blue}};
    Lumetra::Result result = -1;
    // The area leaves out the first column, so two by two pixels land at (1, 1). The first is the
    // second sample of each plane: 20, 2 and 110, or 0x14026E.
    std::vector<std::uint32_t> drawn = Draw(rgb, {10, 21, 12, 23}, 4, 4, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,  //
                                                 0xFFFFFF, 0x14026E, 0x1E0378, 0xFFFFFF,  //
                                                 0xFFFFFF, 0x32058C, 0x3C0696, 0xFFFFFF,  //
                                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));

    // Samples of 16 bits run from 0 to 32768, not 65535. The middle one, 16384, gives 127.5 of
    // 255, which is rounded up to 0x80.
    const std::uint16_t grey[] = {0, 16384, 32768};
    const Lumetra::PixelRecord grey16{.bounds = {0, 0, 1, 3},
                                      .mode = Lumetra::ImageMode::Gray16,
                                      .bitsPerSample = 16,
                                      .rowBytes = 6,
                                      .planes = {grey}};
    drawn = Draw(grey16, {0, 0, 1, 3}, 4, 2, &result);
    EXPECT_EQ(result, 0);
    // The row is drawn at (1, 1) in a bitmap four wide, so its three pixels start at 4 + 1 = 5.
    EXPECT_EQ(std::vector(drawn.begin() + 5, drawn.begin() + 8), (std::vector<std::uint32_t>{0, 0x808080, 0xFFFFFF}));

    // One row above the bounds, one column past their right edge, and an area without rows. Each
    // must be refused before anything is drawn, so all 16 pixels stay white.
    for (const Lumetra::Rect32 outside :
         {Lumetra::Rect32{9, 20, 12, 23}, Lumetra::Rect32{10, 20, 12, 24}, Lumetra::Rect32{10, 20, 10, 23}}) {
        drawn = Draw(rgb, outside, 4, 4, &result);
        EXPECT_NE(result, 0);
        EXPECT_EQ(std::ranges::count(drawn, 0xFFFFFF), 16);
    }
    // The same record with a mode that the display does not draw.
    rgb.mode = Lumetra::ImageMode::Rgb32;
    Draw(rgb, {10, 20, 12, 23}, 4, 4, &result);
    EXPECT_NE(result, 0);
}

}  // namespace
}  // namespace StandIn
