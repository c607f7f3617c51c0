#include "engine/merge/radiance_merge.h"

#include "imaging/pixmaps/memory_pixmap.h"
#include "tests/engine/merge/plain_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <span>

namespace Project {
namespace {

using namespace Orvix;
using Levels = PlainMerge::Levels;
/// One pixel's levels in each image.
using Stack = std::vector<Levels>;

constexpr int kNone = -1;
constexpr float kUntouched = -7;

struct Bracket {
    std::vector<float> curve{0, 0, 1};
    std::vector<ExposureProfile> images;
    int reference = kNone;
    int bits = 8;
    int channels = 3;
};

ExposureProfile Image(float exposureValue, LevelRange usable = {5, 250}) {
    return {0, exposureValue, usable, 0, {}};
}

/// The images of a bracket, with the pixels laid out in rows.
struct Sources {
    std::vector<CMemoryPixmap> pixmaps;
    std::vector<const CBasicPixmap*> images;
};

Sources LayOut(const Bracket& bracket, const std::vector<Stack>& pixels, int width) {
    const IntPoint size{width, static_cast<int>(pixels.size()) / width};
    Sources sources{std::vector(bracket.images.size(), CMemoryPixmap(bracket.bits, size, bracket.channels, 4)), {}};
    for (CMemoryPixmap& source : sources.pixmaps) {
        const std::size_t k = sources.images.size();
        for (int p = 0; p < std::ssize(pixels); ++p) {
            for (int c = 0; c < bracket.channels; ++c) {
                const int level = pixels[p][k][c];
                if (bracket.bits == 8) source.GetRow<std::uint8_t>(c, p / width)[p % width] = level;
                if (bracket.bits == 16) source.GetRow<std::uint16_t>(c, p / width)[p % width] = level;
            }
        }
        sources.images.push_back(&source);
    }
    return sources;
}

PMergeTables MakeTables(const Bracket& bracket) {
    return {PResponsePolynomial(bracket.curve), bracket.images,
            bracket.reference == kNone ? std::nullopt : std::optional(bracket.reference), DepthOfBits(bracket.bits)};
}

PReferenceAgreement MeasureAgreement(const Bracket& bracket, const std::vector<Stack>& pixels, int width) {
    return {MakeTables(bracket), LayOut(bracket, pixels, width).images};
}

/// The result has a spare plane and padded rows, all filled with kUntouched beforehand.
CMemoryPixmap Merge(const Bracket& bracket, const std::vector<Stack>& pixels, int width) {
    const Sources sources = LayOut(bracket, pixels, width);
    const IntPoint size{width, static_cast<int>(pixels.size()) / width};
    CMemoryPixmap radiance(32, size, bracket.channels + 1, 16);
    std::fill_n(reinterpret_cast<float*>(radiance.GetBaseAddress()), radiance.GetStorageSize() / 4, kUntouched);
    const PMergeTables tables = MakeTables(bracket);
    MergeRows(tables, PReferenceAgreement(tables, sources.images), sources.images, radiance, 0, size.y);
    return radiance;
}

/// Of the same pixels, merged without a reference and with the bracket's.
struct WithoutAndWith {
    CMemoryPixmap plain;
    CMemoryPixmap trusted;
};

WithoutAndWith MergeWithoutAndWithReference(const Bracket& bracket, const std::vector<Stack>& pixels, int width) {
    Bracket plain = bracket;
    plain.reference = kNone;
    return {Merge(plain, pixels, width), Merge(bracket, pixels, width)};
}

/// Of the pixels for which `counts(x, y)` holds, how many the merge with the reference moves by more than `stops`
/// against the merge without one.
template <class Counts>
int CountMoved(const WithoutAndWith& merged, Counts counts, double stops) {
    int moved = 0;
    for (int y = 0; y < merged.plain.GetHeight(); ++y) {
        for (int x = 0; x < merged.plain.GetWidth(); ++x) {
            if (!counts(x, y)) continue;
            const float with = merged.trusted.GetRow<float>(0, y)[x];
            moved += std::fabs(std::log2(with / merged.plain.GetRow<float>(0, y)[x])) > stops;
        }
    }
    return moved;
}

/// The light that a level shows on the curve x squared, at the middle of the level.
double Squared(double level) {
    return std::pow((level + 0.5) / 256, 2);
}

/// The 8-bit level at which an image of `exposureValue` shows `radiance` on the curve x squared.
int LevelOnSquared(double radiance, double exposureValue) {
    return static_cast<int>(
        std::clamp(std::lround(256 * std::sqrt(radiance * std::exp2(exposureValue)) - 0.5), 0L, 255L));
}

float MergeGrey(Bracket bracket, const std::vector<int>& levels) {
    bracket.channels = 1;
    Stack stack;
    for (const int level : levels) {
        stack.push_back({level});
    }
    return Merge(bracket, {stack}, 1).GetRow<float>(0, 0)[0];
}

/// Pixels of a plausible scene, of noise, and of nothing but extremes, which leaves some with no weight at all.
Stack MakeRandomStack(const Bracket& bracket, std::mt19937& random) {
    const bool deep = bracket.bits == 16;
    const int white = deep ? 32768 : 255;
    const int widest = deep ? 65535 : 255;
    const auto upTo = [&](int last) { return static_cast<int>(random() % (last + 1)); };
    const int kind = upTo(4);
    const double light = std::exp2(upTo(1400) / 100.0 - 11);
    const int firstBlackImage = upTo(static_cast<int>(bracket.images.size()));

    Stack stack(bracket.images.size());
    for (int k = 0; k < std::ssize(stack); ++k) {
        for (int& level : stack[k]) {
            const double exposure = light * std::exp2(bracket.images[k].exposureValue) * (0.9 + upTo(200) / 1000.0);
            const int extremes[] = {0, 1, white / 2, white / 2 + 1, white - 1, white, widest};
            switch (kind) {
                case 0: level = upTo(widest); break;
                case 1: level = extremes[upTo(6)]; break;
                case 2: level = k < firstBlackImage ? white - upTo(2) : upTo(1); break;
                default: level = static_cast<int>(white * std::min(1.0, std::sqrt(exposure)));
            }
        }
    }
    return stack;
}

std::vector<Stack> MakeRandomPixels(const Bracket& bracket, int count, std::mt19937& random) {
    std::vector<Stack> pixels(count);
    std::ranges::generate(pixels, [&] { return MakeRandomStack(bracket, random); });
    return pixels;
}

std::vector<ExposureProfile> MakeRandomImages(int count, std::mt19937& random) {
    const float stopsApart = random() % 2 ? 8.0f / count : 5.0f / 3;
    std::vector<ExposureProfile> images;
    for (int k = 0; k < count; ++k) {
        const int low = 2 + random() % 26;
        const int high = 228 + random() % 24;
        images.push_back(Image(4 - k * stopsApart, {low, high}));
    }
    return images;
}

/// A block over which one image shows `light` times the light of the others.
struct Ghost {
    int image;
    int left, top, right, bottom;
    double light;
};

/// On x squared: a noisy, tinted gradient seen by three images, each `ghosts` in the one that shows it.
std::vector<Stack> MakeGhostedGradient(const Bracket& bracket, int width, int height, std::span<const Ghost> ghosts,
                                       std::mt19937& random) {
    std::vector<Stack> pixels(width * height, Stack(3));
    for (int p = 0; p < width * height; ++p) {
        const int x = p % width;
        const int y = p / width;
        for (int k = 0; k < 3; ++k) {
            double light = 0.003 + 0.2 * x / width * y / height;
            for (const Ghost& ghost : ghosts) {
                if (ghost.image == k && ghost.left <= x && x < ghost.right && ghost.top <= y && y < ghost.bottom)
                    light *= ghost.light;
            }
            for (int c = 0; c < 3; ++c) {
                const double tinted = light * (1 - 0.2 * c) * std::exp2(bracket.images[k].exposureValue);
                const double level = 256 * std::sqrt(tinted) - 0.5 + static_cast<int>(random() % 5) - 2;
                const int clamped = static_cast<int>(std::clamp(std::lround(level), 0L, 255L));
                pixels[p][k][c] = bracket.bits == 8 ? clamped : clamped * 128 + static_cast<int>(random() % 128);
            }
        }
    }
    return pixels;
}

/// Adds to `fallbacks` the pixels that had no weight.
void ExpectPlainResult(const Bracket& bracket, const std::vector<Stack>& pixels, int width, int& fallbacks) {
    const CMemoryPixmap merged = Merge(bracket, pixels, width);
    const PlainMerge plain(bracket.curve, bracket.images, bracket.reference, bracket.bits, bracket.channels);
    const PReferenceAgreement agreement = MeasureAgreement(bracket, pixels, width);
    for (int p = 0; p < std::ssize(pixels); ++p) {
        const PlainMerge::Pixel expected = plain.Merge(pixels, width, p, agreement);
        fallbacks += expected.isFallback;
        for (int c = 0; c < bracket.channels; ++c) {
            ASSERT_FLOAT_EQ(merged.GetRow<float>(c, p / width)[p % width], expected.radiance[c])
                << "pixel " << p << ", channel " << c;
        }
    }
    const std::span all(reinterpret_cast<const float*>(merged.GetBaseAddress()), merged.GetStorageSize() / 4);
    EXPECT_EQ(std::ssize(all) - std::ranges::count(all, kUntouched), std::ssize(pixels) * bracket.channels);
}

void ExpectPlainResult(const Bracket& bracket, const std::vector<Stack>& pixels, int width) {
    int fallbacks = 0;
    ExpectPlainResult(bracket, pixels, width, fallbacks);
}

/// That no pixel for which `still(x, y)` holds, beyond the regions of what moved, is moved by more than a quarter of a
/// stop by the merge with the reference, `merged` with and without it, and that the merge is as the plain definition
/// says.
template <class Still>
void ExpectStillAndPlain(const Bracket& bracket, const std::vector<Stack>& pixels, int width,
                         const WithoutAndWith& merged, Still still) {
    EXPECT_EQ(CountMoved(merged, still, 0.25), 0)
        << "still pixels beyond the regions of what moved moved by more than a quarter of a stop";
    ExpectPlainResult(bracket, pixels, width);
}

/// The merge is compared with the plain definition for each kind of bracket, by depth, channels and whether there is a
/// ghost reference, in a test of its own: so the kinds run side by side, and none takes long on a busy machine.
class RadianceMergeKind : public testing::TestWithParam<int> {};

TEST_P(RadianceMergeKind, AgreesWithThePlainDefinition) {
    const std::vector<float> curves[] = {
        {0, 0, 1},
        {0, 1},
        {0.004f, 0.03f, 0.9f, -1.3f, 1.9f, -0.534f},
        {-0.2f, 0.7f, 0.5f},   // negative in the shadows
        {0.3f, -0.8f, 1.5f},   // falls there
        {0, 3, -2},            // falls in the highlights
        {0.25f, 0.25f, -0.6f}  // negative there, so that no reference shows any light
    };
    const int widths[] = {1, 2, 3, 4, 5, 7, 8, 34, 67, 1031, 1200};
    std::mt19937 random(1);
    std::size_t run = 0;
    int kind = 0;
    for (const int bits : {8, 16}) {
        for (const int channels : {1, 3}) {
            for (const bool ghosts : {false, true}) {
                // Every kind draws the brackets of those before it too, so that each sees the same as it always has.
                const bool compared = kind++ == GetParam();
                int fallbacks = 0;
                for (const int count : {1, 2, 3, 4, 5, 6, 9, 70}) {
                    const Bracket bracket{curves[++run % std::size(curves)], MakeRandomImages(count, random),
                                          ghosts ? static_cast<int>(random() % count) : kNone, bits, channels};
                    const int width = widths[run % std::size(widths)];
                    const std::vector<Stack> pixels = MakeRandomPixels(bracket, 1200 / width * width, random);
                    if (!compared) continue;
                    SCOPED_TRACE(testing::Message()
                                 << "run " << run << ": " << count << " images, " << bits << " bits, " << channels
                                 << " channels, reference " << bracket.reference);
                    ExpectPlainResult(bracket, pixels, width, fallbacks);
                }
                if (compared) {
                    EXPECT_GT(fallbacks, 50) << "the pixels are too tame";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, RadianceMergeKind, testing::Range(0, 8));

TEST(RadianceMerge, AgreesWithThePlainDefinitionWhereGhostsStandHoweverTheRowsAreCut) {
    // On x squared: a noisy, tinted gradient seen by three images two stops apart, in which one image shows something
    // four times as bright over a block and another something four times as dark over another. Enough rows that they
    // are judged in parts, and a row that does not end on a whole group.
    constexpr int kWidth = 37;
    constexpr int kHeight = 45;
    const Ghost ghosts[] = {{0, 4, 30, 15, 41, 4}, {2, 20, 3, 33, 14, 0.25}};
    std::mt19937 random(3);
    for (const int bits : {8, 16}) {
        for (const int channels : {1, 3}) {
            for (const int reference : {0, 1, 2}) {
                const Bracket bracket{.images = {Image(2), Image(0), Image(-2)},
                                      .reference = reference,
                                      .bits = bits,
                                      .channels = channels};
                SCOPED_TRACE(testing::Message()
                             << bits << " bits, " << channels << " channels, reference " << reference);
                const std::vector<Stack> pixels = MakeGhostedGradient(bracket, kWidth, kHeight, ghosts, random);
                int fallbacks = 0;
                ExpectPlainResult(bracket, pixels, kWidth, fallbacks);

                const CMemoryPixmap whole = Merge(bracket, pixels, kWidth);
                const Sources sources = LayOut(bracket, pixels, kWidth);
                CMemoryPixmap cut(32, {kWidth, kHeight}, channels + 1, 16);
                const PMergeTables tables = MakeTables(bracket);
                const PReferenceAgreement agreement(tables, sources.images);
                for (const auto& [top, bottom] : {std::pair{0, 7}, {7, 29}, {29, kHeight}})
                    MergeRows(tables, agreement, sources.images, cut, top, bottom);
                for (int c = 0; c < channels; ++c) {
                    for (int y = 0; y < kHeight; ++y) {
                        ASSERT_TRUE(std::ranges::equal(whole.GetRow<float>(c, y), cut.GetRow<float>(c, y)))
                            << "row " << y;
                    }
                }
            }
        }
    }
}

TEST(RadianceMerge, WorkingRowsKeptFromMergeToMergeNeverStandForRowsThatChanged) {
    // Kept over brackets whose tables and agreement may lie where those before lay, and over pixmaps whose samples are
    // replaced between one part and the next, as the bands of a picture are read into the same pixmaps.
    constexpr int kWidth = 23;
    constexpr int kHeight = 40;
    std::mt19937 random(11);
    PGhostWork work;
    for (const int bits : {8, 16, 8}) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        const Bracket bracket{.images = {Image(2), Image(0), Image(-2)}, .reference = 1, .bits = bits};
        const Ghost ghost{0, 3, 4, 17, 16, 0.5};
        Sources changing = LayOut(bracket, MakeGhostedGradient(bracket, kWidth, kHeight, {}, random), kWidth);
        const Sources second =
            LayOut(bracket, MakeGhostedGradient(bracket, kWidth, kHeight, {&ghost, 1}, random), kWidth);
        const PMergeTables tables = MakeTables(bracket);
        // Measured on a larger copy of the scene, as on the copies of a picture, so that its levels are known.
        constexpr int kMeasuredSide = 160;
        const PReferenceAgreement agreement(
            tables,
            LayOut(bracket, MakeGhostedGradient(bracket, kMeasuredSide, kMeasuredSide, {}, random), kMeasuredSide)
                .images);
        CMemoryPixmap expected(32, {kWidth, kHeight}, bracket.channels, 16);
        MergeRows(tables, agreement, second.images, expected, 0, kHeight);

        CMemoryPixmap cut(32, {kWidth, kHeight}, bracket.channels, 16);
        MergeRows(tables, agreement, changing.images, cut, 0, 9, work);
        for (std::size_t k = 0; k < changing.pixmaps.size(); ++k) {
            std::memcpy(changing.pixmaps[k].GetBaseAddress(), second.pixmaps[k].GetBaseAddress(),
                        second.pixmaps[k].GetStorageSize());
        }
        // On from the rows before, then back to them.
        for (const auto& [top, bottom] : {std::pair{9, 20}, {20, kHeight}, {0, 9}, {9, 20}}) {
            MergeRows(tables, agreement, changing.images, cut, top, bottom, work);
            for (int c = 0; c < bracket.channels; ++c) {
                for (int y = top; y < bottom; ++y) {
                    ASSERT_TRUE(std::ranges::equal(expected.GetRow<float>(c, y), cut.GetRow<float>(c, y)))
                        << "row " << y;
                }
            }
        }
    }
}

TEST(RadianceMerge, CountsAnImageAsSurelyAgreeingOnlyWhereItsRatioLiesWithinTheRange) {
    // The merge takes a factor of 1 without working it out between these radiances, however the division rounds.
    std::mt19937 random(5);
    for (const int bits : {8, 16}) {
        const Bracket bracket{.images = MakeRandomImages(4, random), .reference = 2, .bits = bits};
        const PMergeTables tables = MakeTables(bracket);
        const PReferenceAgreement agreement(tables,
                                            LayOut(bracket, MakeRandomPixels(bracket, 4000, random), 40).images);
        int told = 0;
        for (const int k : {0, 1, 3}) {
            for (std::size_t level = 0; level < tables.GetReferenceTable().size(); ++level) {
                const auto [lowest, highest] = agreement.GetAgreedRadiances(k)[level];
                if (lowest > highest) continue;
                ++told;
                const auto [position, radiance] = tables.GetReferenceTable()[level];
                const auto [least, greatest] = agreement.GetRanges(k)[level];
                ASSERT_LE(position, 1.0f) << "a clipped reference bounds only its brightest channel";
                for (const float sample : {lowest, highest}) {
                    const float ratio = sample / radiance;
                    ASSERT_TRUE(least <= ratio && ratio <= greatest) << bits << " bits, level " << level;
                }
            }
        }
        EXPECT_GT(told, 0);
    }
}

TEST(RadianceMerge, GivesHandWorkedValues) {
    const Bracket one{.images = {Image(1)}};
    const Bracket three{.images = {Image(2), Image(0), Image(-2)}};
    const Bracket deep{.images = {Image(0)}, .bits = 16};
    const struct {
        const char* why;
        const Bracket& bracket;
        std::vector<int> levels;
        double expected;
    } cases[] = {
        {"one image is its own radiance", one, {100}, Squared(100) / 2},
        {"even where it is clipped", one, {255}, Squared(255) / 2},
        {"the shadows follow a line", one, {3}, 19.5 / 256 * 3.5 / 256 / 2},
        {"white everywhere: the darkest image alone", three, {255, 255, 255}, Squared(255) * 4},
        {"black everywhere: the brightest image alone", three, {0, 0, 0}, 19.5 / 256 * 0.5 / 256 / 4},
        {"no weight: between white and black", three, {255, 255, 0}, (Squared(255) + 19.5 / 256 * 0.5 / 256 * 4) / 2},
        {"a level beyond the range is white", deep, {65535}, std::pow(32768.5 / 32769, 2)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MergeGrey(c.bracket, c.levels), c.expected, c.expected * 1e-6) << c.why;
    }
}

TEST(RadianceMerge, TrustsTheReferenceOverAnImageThatDisagrees) {
    Bracket bracket{.images = {Image(1), Image(0), Image(-1)}};
    const std::vector<int> passerByInTheLast{141, 100, 200};
    const double truth = std::pow(100.5 / 256, 2);
    EXPECT_GT(MergeGrey(bracket, passerByInTheLast), 3 * truth);
    bracket.reference = 1;
    EXPECT_NEAR(MergeGrey(bracket, passerByInTheLast), truth, truth / 100);
}

TEST(RadianceMerge, TheReferenceDecidesBeyondItsUsableLevelsAndTheImagesThatAgreeRefineIt) {
    // On x squared, with the middle image, usable from 5 to 250, as the reference; the shadows below level 19 follow
    // the line through 0 with slope 19.5 / 256.
    const auto line = [](double level) { return 19.5 / 256 * (level + 0.5) / 256; };
    const struct {
        const char* why;
        std::vector<int> levels;
        double expected;
        double stops;
    } cases[] = {
        // The others show a floor far brighter than anything that the reference can lose in noise.
        {"something dark before a bright floor", {200, 3, 100}, line(3), 1e-6},
        {"something bright before a dark floor", {60, 255, 30}, Squared(255), 0.15},
        // The darkest image sees plainly what the clipped reference can only bound.
        {"a highlight that only the darkest image sees", {255, 255, 232}, 2 * Squared(232), 0.25},
        // Noise took the reference's level down to 0; the brighter image sees what lies just under its usable levels.
        {"noise in the reference's shadows", {9, 0, 2}, line(9) / 2, 0.5},
    };
    const Bracket bracket{.images = {Image(1), Image(0), Image(-1)}, .reference = 1};
    for (const auto& c : cases) {
        EXPECT_NEAR(std::log2(MergeGrey(bracket, c.levels) / c.expected), 0, c.stops) << c.why;
    }
}

TEST(RadianceMerge, AReferenceWhoseShadowsTheCurveMisreadsStillLetsAStillSceneBeAndRemovesAGhost) {
    // On x squared, the middle image, usable from 5 to 250, as the reference. In its shadows the camera shows a still
    // scene two stops darker than the curve says, at every level from 8 to 40, as a fit can be wrong there; the
    // brighter and the darker image agree with each other. Among them stands one thing that moved, in the reference
    // alone, dark before a bright sky: where the reference shows level 20, the others show a hundred times the light.
    constexpr int kWidth = 64;
    constexpr int kGhostPixels = 16;
    std::vector<Stack> pixels;
    for (int shown = 8; shown <= 40; ++shown) {
        for (int x = 0; x < kWidth; ++x) {
            const bool ghost = shown == 20 && x < kGhostPixels;
            const int truth = ghost ? static_cast<int>(std::lround(std::sqrt(100.0) * 2 * shown)) : 2 * shown;
            pixels.push_back({Levels{{std::min(2 * truth, 255)}}, Levels{{shown}}, Levels{{truth / 2}}});
        }
    }
    const Bracket bracket{.images = {Image(2), Image(0), Image(-2)}, .reference = 1, .channels = 1};
    const WithoutAndWith merged = MergeWithoutAndWithReference(bracket, pixels, kWidth);
    const auto inGhost = [&](int x, int y) { return pixels[y * kWidth + x][1][0] == 20 && x < kGhostPixels; };
    for (int p = 0; p < std::ssize(pixels); ++p) {
        if (!inGhost(p % kWidth, p / kWidth)) continue;
        const float value = merged.trusted.GetRow<float>(0, p / kWidth)[p % kWidth];
        EXPECT_NEAR(std::log2(value / Squared(20)), 0, 0.5) << "the ghost, pixel " << p;
    }
    EXPECT_EQ(CountMoved(
                  merged, [&](int x, int y) { return !inGhost(x, y); }, 1),
              0)
        << "still pixels moved by more than a stop";
}

TEST(RadianceMerge, WhereADarkReferenceIsLostInNoiseTheImageBesideItTellsAGhost) {
    // On x squared, the darkest image, six stops under the middle one and usable from 5 to 250, as the reference. It
    // shows a still scene at levels 6 to 15, within noise of its least usable level, so that it cannot tell how dark
    // the scene may be; the middle image shows the scene plainly, and the brightest as the middle one does. Over a
    // block the brightest image shows something a quarter as bright: the middle image, beside it on the way to the
    // reference, tells that it moved.
    constexpr int kWidth = 256;
    constexpr int kRowsPerLevel = 4;
    constexpr int kGhostPixels = 16;
    constexpr int kFirstGhostLevel = 10;
    constexpr int kLastGhostLevel = 12;
    const auto inGhost = [](int shown, int x) {
        return kFirstGhostLevel <= shown && shown <= kLastGhostLevel && x < kGhostPixels;
    };
    std::vector<Stack> pixels;
    for (int shown = 6; shown <= 15; ++shown) {
        for (int p = 0; p < kRowsPerLevel * kWidth; ++p) {
            // What the reference shows as one level, the others tell apart.
            const int middle = 8 * shown + p % 8 - 4;
            const int brightest = static_cast<int>(std::lround(std::sqrt(2.0) * middle));
            pixels.push_back(
                {Levels{{inGhost(shown, p % kWidth) ? brightest / 2 : brightest}}, Levels{{middle}}, Levels{{shown}}});
        }
    }
    const Bracket bracket{.images = {Image(1), Image(0), Image(-6)}, .reference = 2, .channels = 1};
    const WithoutAndWith merged = MergeWithoutAndWithReference(bracket, pixels, kWidth);
    for (int p = 0; p < std::ssize(pixels); ++p) {
        if (!inGhost(pixels[p][2][0], p % kWidth)) continue;
        // The middle image's reading; below level 19 the curve's line reads the reference's a stop brighter.
        const float value = merged.trusted.GetRow<float>(0, p / kWidth)[p % kWidth];
        EXPECT_NEAR(std::log2(value / Squared(pixels[p][1][0])), 0.5, 0.5) << "the ghost, pixel " << p;
    }
    const auto beyondRegion = [](int x, int y) {
        return x > kGhostPixels + kGhostRegionReach || y < (kFirstGhostLevel - 6) * kRowsPerLevel - kGhostRegionReach ||
               y >= (kLastGhostLevel - 5) * kRowsPerLevel + kGhostRegionReach;
    };
    ExpectStillAndPlain(bracket, pixels, kWidth, merged, beyondRegion);
}

TEST(RadianceMerge, WhereADarkReferenceShowsAThingInItsNoiseBeforeBrighterGroundItsOwnReadingWins) {
    // On x squared, the darkest of three images, four and six stops under the others and usable from 5 to 250, as the
    // reference. It shows a still scene at levels 6 to 15, where its noise leaves open how dark the scene may be; the
    // others show it as the curve reads the reference, each sample some levels either way. Over three blocks side by
    // side it shows levels 11 and 12:
    // - over the first, the image beside it shows ground that the reference would show at level 21: a stop brighter,
    //   within what its noise allows a single sample, but over the whole block. The brightest image shows what the
    //   reference shows;
    // - over the second, the image beside it shows what the reference shows, and the brightest four times that light;
    // - over the third, the brightest image alone shows half as much light again, as a flare does, within what the
    //   reference's noise allows: a still scene.
    constexpr int kWidth = 192;
    constexpr int kRowsPerLevel = 4;
    constexpr int kFirstShown = 6;
    constexpr int kThing = 11;
    constexpr int kGround = 21;
    constexpr int kBlock = 16;
    constexpr int kGap = 32;
    constexpr int kTop = (kThing - kFirstShown) * kRowsPerLevel;
    constexpr int kBottom = kTop + 2 * kRowsPerLevel;
    enum Block { kNone, kBeside, kBrightest, kFlare };
    const auto blockAt = [](int x, int y) {
        const int block = x / kGap;
        if (y < kTop || y >= kBottom || x % kGap < kGap - kBlock || block < 1 || block > 3) return kNone;
        return static_cast<Block>(block);
    };
    const Bracket bracket{.images = {Image(4), Image(2), Image(-2)}, .reference = 2, .channels = 1};
    const auto read = [&](int level) { return MergeGrey({.images = {bracket.images[2]}}, {level}); };
    std::vector<Stack> pixels;
    for (int shown = kFirstShown; shown <= 15; ++shown) {
        for (int p = 0; p < kRowsPerLevel * kWidth; ++p) {
            const Block block = blockAt(p % kWidth, static_cast<int>(pixels.size()) / kWidth);
            const double light = read(shown);
            const double brightest = block == kBrightest ? 4 * light : block == kFlare ? 1.5 * light : light;
            const double beside = block == kBeside ? read(kGround) : light;
            const int spread = p % 5 - 2;
            pixels.push_back({Levels{{LevelOnSquared(brightest, 4) + 2 * spread}},
                              Levels{{LevelOnSquared(beside, 2) + spread}}, Levels{{shown}}});
        }
    }
    const WithoutAndWith merged = MergeWithoutAndWithReference(bracket, pixels, kWidth);
    for (int p = 0; p < std::ssize(pixels); ++p) {
        const int x = p % kWidth;
        const int y = p / kWidth;
        const Block block = blockAt(x, y);
        if (block != kBeside && block != kBrightest) continue;
        const float value = merged.trusted.GetRow<float>(0, y)[x];
        EXPECT_NEAR(std::log2(value / read(pixels[p][2][0])), 0, 0.25)
            << "the thing of block " << block << " at " << x << ", " << y << "; without a reference "
            << std::log2(merged.plain.GetRow<float>(0, y)[x] / read(pixels[p][2][0]));
    }
    const auto still = [&](int x, int y) {
        return blockAt(x, y) == kFlare || x % kGap < kGap - kBlock - kGhostRegionReach ||
               y < kTop - kGhostRegionReach || y >= kBottom + kGhostRegionReach;
    };
    ExpectStillAndPlain(bracket, pixels, kWidth, merged, still);
}

TEST(RadianceMerge, WhereAGhostsRegionReachesPixelsThatTheReferenceClipsTheImagesThatShowThemTellThem) {
    // On x squared, the brightest image as the reference. It clips a window that the others show plainly, some stops
    // above a dark wall, and alone shows something bright before the wall at the window's edge: around that thing the
    // others are ghosts, and the region that says so reaches a few pixels into the window. The reference's white there
    // says only that the window is no darker; the others say what it is. Rows above show a still scene at the thing's
    // levels, so that the pictures tell what the others show there.
    constexpr int kWidth = 128;
    constexpr int kScene = 20;
    constexpr int kHeight = kScene + 16;
    constexpr int kWindowEnd = 40;
    constexpr int kThing = 200;
    const auto inThing = [](int x, int y) {
        return kWindowEnd <= x && x < kWindowEnd + 8 && kScene + 4 <= y && y < kScene + 12;
    };
    const Bracket bracket{.images = {Image(1), Image(0), Image(-1)}, .reference = 0, .channels = 1};
    std::vector<Stack> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double still = std::pow((kThing - 5 + y / 2 + 0.5) / 256, 2) / 2;
            const double wall = 0.02 * (1 + 0.1 * ((x + y) % 3));
            const double light = y < kScene ? still : x < kWindowEnd ? 0.9 : wall;
            Stack stack;
            for (const ExposureProfile& image : bracket.images)
                stack.push_back({LevelOnSquared(light, image.exposureValue)});
            if (inThing(x, y)) stack[0] = {kThing};
            pixels.push_back(stack);
        }
    }
    const auto [plain, trusted] = MergeWithoutAndWithReference(bracket, pixels, kWidth);
    for (int y = kScene + 4; y < kScene + 12; ++y) {
        // The thing is as the reference shows it, far brighter than the wall.
        EXPECT_GT(trusted.GetRow<float>(0, y)[kWindowEnd + 4], 10 * 0.02) << "the thing in row " << y;
        for (int x = kWindowEnd - kGhostRegionReach; x < kWindowEnd; ++x) {
            const float value = trusted.GetRow<float>(0, y)[x];
            EXPECT_NEAR(std::log2(value / plain.GetRow<float>(0, y)[x]), 0, 0.1) << "the window at " << x << ", " << y;
        }
    }
    ExpectPlainResult(bracket, pixels, kWidth);
}

TEST(RadianceMerge, WhereTheReferenceNearsItsClipAStillSceneShiftedWithinTheSpanStaysAndAGhostGoes) {
    // On x squared, the brighter of two images a stop apart, usable from 5 to 250, as the reference, at levels 214 to
    // 245, above the knee of its usable levels. The darker image shows the scene as the curve says, give or take two
    // levels, but over one block it shows a still scene's glare, a quarter more light at every pixel, within what the
    // pictures show at those levels, and over another a ghost, twice the light. The doubt of a shoulder is alike from
    // pixel to pixel: the glare stays as the images show it, and the ghost goes.
    constexpr int kWidth = 64;
    constexpr int kRowsPerLevel = 4;
    constexpr int kFirstLevel = 214;
    constexpr int kLevels = 32;
    const auto inRows = [](int y) { return 8 * kRowsPerLevel <= y && y < 20 * kRowsPerLevel; };
    const auto inGlare = [&](int x, int y) { return inRows(y) && x < 16; };
    const auto inGhost = [&](int x, int y) { return inRows(y) && 40 <= x && x < 56; };
    std::vector<Stack> pixels;
    for (int y = 0; y < kLevels * kRowsPerLevel; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int shown = kFirstLevel + y / kRowsPerLevel;
            const double light = Squared(shown) * (inGlare(x, y) ? 1.25 : inGhost(x, y) ? 2 : 1) / 2;
            const int darker = static_cast<int>(std::lround(256 * std::sqrt(light) - 0.5)) + (7 * x + 3 * y) % 5 - 2;
            pixels.push_back({Levels{{shown}}, Levels{{darker}}});
        }
    }
    const Bracket bracket{.images = {Image(0), Image(-1)}, .reference = 0, .channels = 1};
    const auto [plain, trusted] = MergeWithoutAndWithReference(bracket, pixels, kWidth);
    for (int y = 0; y < kLevels * kRowsPerLevel; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float value = trusted.GetRow<float>(0, y)[x];
            const float reference = Squared(kFirstLevel + y / kRowsPerLevel);
            if (inGlare(x, y)) {
                EXPECT_NEAR(std::log2(value / plain.GetRow<float>(0, y)[x]), 0, 0.01)
                    << "the glare at " << x << ", " << y;
            }
            if (inGhost(x, y)) {
                EXPECT_NEAR(std::log2(value / reference), 0, 0.1) << "the ghost at " << x << ", " << y;
            }
        }
    }
    ExpectPlainResult(bracket, pixels, kWidth);
}

TEST(RadianceMerge, AClippedReferenceBoundsOnlyItsBrightestChannel) {
    // A yellow lamp that the brightest image, the reference, clips to white in every channel, as a camera does; the
    // darkest sees it plainly, with its blue lost in noise. That blue says nothing against the reference.
    const Bracket bracket{.images = {Image(1), Image(0), Image(-1)}, .reference = 0};
    const CMemoryPixmap merged =
        Merge(bracket, {{Levels{255, 255, 254}, Levels{255, 230, 40}, Levels{200, 150, 3}}}, 1);
    const auto channel = [&](int c) { return merged.GetRow<float>(c, 0)[0]; };
    EXPECT_NEAR(std::log2(channel(0) / (2 * Squared(200))), 0, 0.5) << "red";
    EXPECT_NEAR(std::log2(channel(1) / (2 * Squared(150))), 0, 0.5) << "green";
    // The reference's own white keeps a share, as where it is clipped it must; alone it would make the lamp grey.
    EXPECT_GT(channel(0), 3 * channel(2)) << "the lamp stays yellow";
}

TEST(RadianceMerge, WritesEveryPixelUnderAHostileCurve) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    const struct {
        std::vector<float> curve;
        bool staysFinite;
    } cases[] = {{{}, true},
                 {{5}, true},
                 {{0, 0, 0}, true},
                 {{0, -1}, true},
                 {{0, 1e-44f}, true},
                 {{NAN, 1}, false},
                 {{kHuge, kHuge, kHuge}, false},
                 {{0, -kHuge, kHuge}, false}};
    std::mt19937 random(2);
    for (const auto& c : cases) {
        for (const int bits : {8, 16}) {
            for (const int reference : {kNone, 1}) {
                SCOPED_TRACE(testing::PrintToString(c.curve));
                const Bracket bracket{c.curve, MakeRandomImages(3, random), reference, bits};
                const CMemoryPixmap merged = Merge(bracket, MakeRandomPixels(bracket, 99, random), 99);
                for (const float value : merged.GetRow<float>(1, 0)) {
                    ASSERT_NE(value, kUntouched);
                    ASSERT_TRUE(std::isfinite(value) || !c.staysFinite);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Project
