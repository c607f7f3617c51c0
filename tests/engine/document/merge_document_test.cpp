/*
 * Checks the merge document against the fake plug-in, whose scene, camera curve and exposures are
 * known in advance. The order of calls is the engine's own: PrepareSources accepts or refuses the
 * input, ComputeAll fits a curve and merges, and previews, tone mapping and ghost settings work on
 * that result. Most tests take the first two steps from ComputedDocument; those about refusal,
 * disk space or the computation itself make the calls themselves. Expected numbers follow from the
 * fake's formulas.
 */
#include "engine/document/merge_document.h"

#include "tests/engine/document/computed_document.h"

#include <cmath>
#include <limits>

namespace Project {
namespace {

using namespace Orvix;

TEST(MergeDocument, RefusesWhatItCannotMerge) {
    const struct {
        const char* why;
        IntPoint size;
        Lumetra::ImageFormat format;
        int sourceCount;
    } cases[] = {
        {"1 bit", {8, 8}, {1, 1}, 2},      {"32 bits", {8, 8}, {3, 32}, 2},  {"four channels", {8, 8}, {4, 8}, 2},
        {"no records", {8, 8}, {3, 8}, 0}, {"no height", {8, 0}, {3, 8}, 2}, {"negative", {-8, -8}, {3, 8}, 2},
    };
    for (const auto& c : cases) {
        FakePlugin plugin{c.size, c.format, c.sourceCount};
        // Depth, channel count, size and record count are all refused with the one host error.
        EXPECT_EQ(HostErrorOf([&] { PMergeDocument{plugin}.PrepareSources(); }), -50) << c.why;
    }
}

TEST(MergeDocument, NeedsRoomForTheResultFile) {
    FakePlugin plugin{{30'000, 20'000}};
    PMergeDocument document{plugin};

    // 30,000 x 20,000 pixels at 12 bytes take 7,200,000,000 bytes. The expected limit lies
    // 10,000,030 above that, and one byte less must be refused.
    plugin.suites.freeSpace = 7'210'000'030;
    EXPECT_TRUE(document.PrepareSources());
    EXPECT_TRUE(plugin.alerts.empty());

    --plugin.suites.freeSpace;
    EXPECT_FALSE(document.PrepareSources());
    ASSERT_EQ(plugin.alerts.size(), 1u);
    EXPECT_TRUE(plugin.alerts[0].starts_with("There is not enough space"));
}

TEST(MergeDocument, ComputesOnReducedCopiesUnderAProgressThatCannotBeCancelled) {
    FakePlugin plugin{{2560, 40}};
    // Would cancel at step 1 if the computation heeded it.
    plugin.cancelStep = 1;
    PMergeDocument document{plugin};
    ASSERT_TRUE(document.PrepareSources());
    ASSERT_TRUE(document.ComputeAll(UseDescriptor::No));

    EXPECT_EQ(document.GetMergedPixmap()->GetSize(), (IntPoint{1280, 20}));
    EXPECT_EQ(document.GetResponseMode(), ResponseMode::Automatic);
    // The fake stores the square root of the light, so the fit should find an exponent near 2.
    EXPECT_NEAR(document.EstimateResponseGamma(), 2, 0.2);
    // The middle of three sources has an exposure of 2^-2 = 1/4 s, and 128 / 4 gives the 32.
    EXPECT_FLOAT_EQ(document.GetRadianceScale(), 713'000.0f / 32) << "ISO 128 at 1/4 s";
    EXPECT_EQ(plugin.progress->done, plugin.progress->total);
    EXPECT_FALSE(plugin.progress->isOpen);
}

TEST(MergeDocument, AFailedComputationEndsItsProgressAndLeavesNoResult) {
    auto [plugin, document] = ComputedDocument{};
    // A curve that gives -1 at full level cannot be used, so computing with it fails.
    plugin.stored.lists['QhCV'] = {0, -1};
    EXPECT_FALSE(document.ComputeAll(UseDescriptor::Yes));
    EXPECT_FALSE(plugin.progress->isOpen);
    // The result that the constructor computed is gone too, not kept from before the failure.
    EXPECT_EQ(document.GetMergedPixmap(), nullptr);
    EXPECT_EQ(document.SetDeGhost(true), PMergeDocument::kNoGhostReference);

    // Leaves the stored curve aside, so the same document recovers.
    EXPECT_TRUE(document.ComputeAll(UseDescriptor::No));
}

TEST(MergeDocument, GhostReferenceFollowsTheSourcesInUse) {
    auto [plugin, document] = ComputedDocument{};
    EXPECT_NE(document.SetDeGhost(true), PMergeDocument::kNoGhostReference);
    EXPECT_EQ(document.SetDeGhost(false), PMergeDocument::kNoGhostReference);
    document.SetDeGhostImage(2);
    EXPECT_EQ(document.GetDeGhostImage(), 2);

    // Source 2 stays in use, yet the change of selection drops it as the reference.
    plugin.sources[0].SetUsed(false);
    document.UpdateImageSelection();
    EXPECT_EQ(document.GetDeGhostImage(), PMergeDocument::kNoGhostReference);
    EXPECT_EQ(plugin.progress->style, ProgressStyle::Bar);
}

TEST(MergeDocument, PreviewShowsScaledRadianceWithADisplaysGamma) {
    auto [plugin, document] = ComputedDocument{{7, 1}, {1, 8}};
    const float radiance[] = {0.95f, 1.5f, 256, 510.9f, 511, 1e30f, std::numeric_limits<float>::quiet_NaN()};
    // Written straight into the merge, so the preview's input is known exactly.
    std::ranges::copy(radiance, document.GetMergedPixmap()->GetRow<float>(0, 0).begin());

    const auto preview = plugin.NewSourcePixmap({7, 1}, 8);
    // Black is 1 and the span is 2 x 255 = 510. For 256 that gives 255 / 510 = 0.5, then
    // 0.5^(1/2.2) x 255 = 186.1, cut to 186. Values from 511 up are white, and NaN comes out
    // black.
    document.RenderPreview(*preview, 1, 2);
    const auto row = preview->GetRow<std::uint8_t>(0, 0);
    EXPECT_EQ(std::vector<int>(row.begin(), row.end()), (std::vector{0, 10, 186, 254, 255, 255, 0}));
    EXPECT_DOUBLE_EQ(document.GetWhitePointStops(), -std::log2(510));

    // The NaN is left out of the range.
    const auto [minimum, maximum] = document.GetLuminanceRange();
    EXPECT_EQ(minimum, 0.95f);
    EXPECT_EQ(maximum, 1e30f);
    // The span now counts from the minimum: 4.95 - 0.95 = 4, which is -2 stops.
    document.SetWhitePoint(4.95f);
    EXPECT_NEAR(document.GetWhitePointStops(), -2, 1e-5);
    // A white point at the minimum leaves no span, so 1 / 100,000 takes its place.
    document.SetWhitePoint(minimum);
    EXPECT_NEAR(document.GetWhitePointStops(), std::log2(100'000), 1e-5) << "as for a uniform image";
}

TEST(MergeDocument, ToningScalesTheRadiusForTheCallAloneAndGetsGreyThreeTimes) {
    for (const int channelCount : {1, 3}) {
        auto [plugin, document] = ComputedDocument{{64, 48}, {channelCount, 8}};
        const auto preview = plugin.NewSourcePixmap({64, 48}, 8);
        document.ToneMapPreview(*preview, 0.25f);

        // A quarter of the default 64, which the fake takes from the image width.
        EXPECT_EQ(plugin.tonedRadius, 16);
        EXPECT_EQ(document.GetToningParams().radius, 64);
        for (int colour = 0; colour < 3; ++colour) {
            // Grey maps all three colours to plane 0. Comparing pointers shows that the planes are
            // passed on without a copy.
            const int plane = colour % channelCount;
            EXPECT_EQ(plugin.tonedFrom[colour], document.GetMergedPixmap()->GetRow<float>(plane, 0).data());
            EXPECT_EQ(plugin.tonedInto[colour], preview->GetRow<std::uint8_t>(plane, 0).data());
        }
    }
}

TEST(MergeDocument, PresetsGoThroughTheOneToningRecord) {
    auto [plugin, document] = ComputedDocument{};
    // Taken once by reference: reset and load must change this record in place, or the checks
    // below would read stale values.
    Lumetra::ToningParams& params = document.GetToningParams();
    params.radius = 5;
    ASSERT_TRUE(document.SaveToningPreset());
    document.ResetToningParams();
    EXPECT_EQ(params.radius, 64);

    EXPECT_EQ(document.LoadToningPreset(0), &params);
    EXPECT_EQ(params.radius, 5);
    EXPECT_TRUE(document.DeleteToningPreset(0));
    EXPECT_EQ(document.LoadToningPreset(0), nullptr);
}

}  // namespace
}  // namespace Project
