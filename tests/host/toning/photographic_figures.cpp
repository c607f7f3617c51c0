/*
 * Measures how well a toned picture keeps the colour, highlight detail and shadows that
 * photographs of the scene show. The photographs are ranked from brightest to darkest, and for
 * each block of the picture the first in that order that shows it unspoilt serves as reference.
 * The ratios of picture to reference are gathered over the blocks and summed up as quantiles,
 * while crushed shadows are counted pixel by pixel against the brightest photograph. Photographs
 * are read at the picture's own coordinates, so they must have its size.
 */
#include "tests/host/toning/photographic_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace StandIn {
namespace {

constexpr int kBlock = 16;
/// The levels within which a photograph shows a block's colour as it is: neither near black nor near white.
constexpr int kLeastTrueLevel = 20;
constexpr int kMostTrueLevel = 235;
// A block no more saturated than this in the photograph gives no ratio, since a small divisor
// would blow slight differences up.
constexpr double kColouredSaturation = 0.3;
/// A block is bright at this mean luma of the picture; a photograph shows its detail while this share of its samples
/// lie at or below the level after it.
constexpr double kBrightLuma = 200;
// Of a block's 768 samples at least 753 must lie at or below the level, so up to 15 may exceed it.
constexpr double kUnclippedShare = 0.98;
constexpr int kUnclippedLevel = 245;
/// What the brightest photograph shows in every channel, and what the picture takes for black.
constexpr int kShownLevel = 30;
constexpr int kBlackLevel = 8;
// The low figures are taken at this quantile, so that a single odd block among many does not set
// them.
constexpr double kLowShare = 0.1;

// The Rec. 709 weights, applied to the encoded levels as they are. They add up to 1, so luma keeps
// the range 0 to 255.
double GetLuma(const std::uint8_t* rgb) {
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

/// The place of the block's top left corner.
struct BlockPlace {
    int x;
    int y;
};

/// The saturation of the block's mean colour, (most - least) / most of the mean levels.
double GetBlockSaturation(const LevelPicture& picture, BlockPlace block) {
    std::array<double, 3> sums{};
    for (int y = block.y; y < block.y + kBlock; ++y)
        for (int x = block.x; x < block.x + kBlock; ++x)
            for (int c = 0; c < 3; ++c)
                sums[c] += picture.At(x, y)[c];
    // Sums serve as well as means, as the number of pixels cancels out: 200, 100 and 50 give 0.75
    // at any scale. A black block counts as 0 instead of dividing by zero.
    const auto [least, most] = std::ranges::minmax(sums);
    return most > 0 ? (most - least) / most : 0;
}

bool HasEveryLevel(const LevelPicture& picture, BlockPlace block, auto&& isKept) {
    for (int y = block.y; y < block.y + kBlock; ++y)
        for (int x = block.x; x < block.x + kBlock; ++x)
            for (int c = 0; c < 3; ++c)
                if (!isKept(picture.At(x, y)[c])) return false;
    return true;
}

double GetShareAtOrBelow(const LevelPicture& picture, BlockPlace block, int level) {
    int count = 0;
    for (int y = block.y; y < block.y + kBlock; ++y)
        for (int x = block.x; x < block.x + kBlock; ++x)
            for (int c = 0; c < 3; ++c)
                count += picture.At(x, y)[c] <= level;
    return count / (3.0 * kBlock * kBlock);
}

struct LumaSpread {
    double mean;
    double deviation;
};

LumaSpread GetLumaSpread(const LevelPicture& picture, BlockPlace block) {
    double sum = 0;
    double squares = 0;
    for (int y = block.y; y < block.y + kBlock; ++y)
        for (int x = block.x; x < block.x + kBlock; ++x) {
            const double luma = GetLuma(picture.At(x, y));
            sum += luma;
            squares += luma * luma;
        }
    constexpr double kCount = kBlock * kBlock;
    const double mean = sum / kCount;
    // The mean of the squares less the square of the mean. Rounding can push this slightly below 0
    // for an even block, and the square root would then be NaN.
    return {mean, std::sqrt(std::max(0.0, squares / kCount - mean * mean))};
}

double GetMeanLevel(const LevelPicture& picture) {
    double sum = 0;
    for (std::uint8_t level : picture.rgb)
        sum += level;
    return picture.rgb.empty() ? 0 : sum / static_cast<double>(picture.rgb.size());
}

}  // namespace

// The radius is 3 % of the shorter side, 6 for 300 x 200. The threshold of 0.23 decades is turned
// into natural logarithms, about 0.53, and the curve is the straight line from 0 to 255.
Lumetra::ToningParams MakeDialogDefaults(int width, int height) {
    Lumetra::ToningParams params{.method = Lumetra::ToningMethod::LocalAdaptation,
                                 .gamma = 1,
                                 .radius = 0.03f * static_cast<float>(std::min(width, height)),
                                 .threshold = 0.23f * std::numbers::ln10_v<float>,
                                 .contrast = 1,
                                 .smoothsEdges = true};
    params.curvePointCount = 2;
    params.curvePoints[0] = {.output = 0, .input = 0};
    params.curvePoints[1] = {.output = 255, .input = 255};
    return params;
}

PhotographicFigures MeasurePhotographically(const LevelPicture& picture, const std::vector<LevelPicture>& photographs) {
    PhotographicFigures figures;
    std::vector<double> lumas(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < lumas.size(); ++i)
        lumas[i] = GetLuma(&picture.rgb[i * 3]);
    figures.medianLevel = Quantile(lumas, 0.5);
    // Without photographs there is nothing to compare with, so only the median is set. Past this
    // point brightestFirst has at least one entry.
    if (photographs.empty()) return figures;

    std::vector<const LevelPicture*> brightestFirst;
    for (const LevelPicture& photograph : photographs)
        brightestFirst.push_back(&photograph);
    // The sort is stable, so photographs of equal mean level stay in the order given and the
    // choice of reference is repeatable.
    std::ranges::stable_sort(brightestFirst, std::greater{}, [](const LevelPicture* p) { return GetMeanLevel(*p); });

    std::vector<double> saturationRatios;
    std::vector<double> spreadRatios;
    // Only whole blocks count: a width of 100 gives 6 of them and leaves out the last 4 columns.
    for (int by = 0; by + kBlock <= picture.height; by += kBlock)
        for (int bx = 0; bx + kBlock <= picture.width; bx += kBlock) {
            const BlockPlace block{bx, by};
            // Finds the brightest photograph with no sample of the block outside 20 to 235. If
            // there is none, the block gives no colour ratio but is still measured for detail.
            const auto trueColour = std::ranges::find_if(brightestFirst, [&](const LevelPicture* photograph) {
                return HasEveryLevel(*photograph, block,
                                     [](int level) { return level >= kLeastTrueLevel && level <= kMostTrueLevel; });
            });
            if (trueColour != brightestFirst.end()) {
                const double scene = GetBlockSaturation(**trueColour, block);
                if (scene > kColouredSaturation) saturationRatios.push_back(GetBlockSaturation(picture, block) / scene);
            }
            const LumaSpread toned = GetLumaSpread(picture, block);
            // Detail is judged in bright blocks alone. This must stay behind the colour part,
            // which counts dark blocks too.
            if (toned.mean < kBrightLuma) continue;
            // Looser than the search for colour: dark samples do no harm here, and a few may be
            // clipped.
            const auto best = std::ranges::find_if(brightestFirst, [&](const LevelPicture* photograph) {
                return GetShareAtOrBelow(*photograph, block, kUnclippedLevel) >= kUnclippedShare;
            });
            if (best == brightestFirst.end()) continue;
            const double shown = GetLumaSpread(**best, block).deviation;
            // A block even in the photograph too has no detail to lose.
            if (shown > 0) spreadRatios.push_back(toned.deviation / shown);
        }
    // Quantile answers 0 for an empty list, so the counts of blocks are needed to tell a total
    // loss from nothing measured.
    figures.saturationMedian = Quantile(saturationRatios, 0.5);
    figures.saturationLow = Quantile(saturationRatios, kLowShare);
    figures.colouredBlocks = saturationRatios.size();
    figures.spreadLow = Quantile(spreadRatios, kLowShare);
    figures.brightBlocks = spreadRatios.size();

    const LevelPicture& brightest = *brightestFirst.front();
    std::size_t shown = 0;
    std::size_t crushed = 0;
    for (std::size_t i = 0; i < lumas.size(); ++i) {
        const std::uint8_t* source = &brightest.rgb[i * 3];
        // A pixel counts only if its weakest channel reaches 30 in the brightest photograph; one
        // that is dark even there may be black in the picture as well.
        if (std::min({source[0], source[1], source[2]}) < kShownLevel) continue;
        ++shown;
        crushed += lumas[i] <= kBlackLevel;
    }
    // If 200 of 1000 shown pixels have a luma of 8 or less, the share is 0.2. With none shown it
    // is 0.
    figures.crushedShare = shown ? static_cast<double>(crushed) / static_cast<double>(shown) : 0;
    return figures;
}

}  // namespace StandIn
