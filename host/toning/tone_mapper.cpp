#include "host/toning/tone_mapper.h"

#include "host/images/luminance.h"
#include "host/images/srgb_curve.h"
#include "host/system/bands.h"
#include "host/system/failure.h"
#include "host/system/quantile.h"
#include "host/toning/base_curve.h"
#include "host/toning/display_colour.h"
#include "host/toning/edge_aware_filter.h"
#include "host/toning/exponentials.h"
#include "host/toning/four_lanes.h"
#include "host/toning/key_placement.h"
#include "host/toning/toe.h"
#include "host/toning/toning_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

/// The shares of pixels that count as a scene's darkest and brightest tones, and as the brightest light of a global
/// curve.
constexpr double kDarkestShare = 0.005;
constexpr double kBrightestShare = 0.995;
constexpr double kTopShare = 0.999;
/// The share of the base's tones below its brightest light: a few pixels brighter still are specks.
constexpr double kTopBaseShare = 0.9999;
/// The share of the base's tones below those whose mean tells how bright the scene's lights are.
constexpr double kLightsShare = 0.98;
/// A range narrower than this counts as this, so that an even scene is not divided by zero.
constexpr float kLeastStops = 0.01f;
/// Steps larger than this, in stops, are edges that the base layer keeps.
constexpr float kEdgeStops = 1.0f;
/// The radius and edge of the light smoothing that the edge-smoothness box applies to boosted detail.
constexpr float kDetailSmoothingRadius = 3.0f;
constexpr float kDetailSmoothingStops = 0.5f;
/// The ranges of the settings: beyond them a damaged record is taken as their ends.
constexpr float kLeastDetail = -100.0f;
constexpr float kMostDetail = 300.0f;
constexpr float kMostExposure = 5.0f;
/// The share of the base's range on the display by which the shadow and highlight sliders bend it at 100 percent.
/// Both together keep at least 1 - 2 times this of its slope.
constexpr float kShadowHighlightShare = 0.2f;
constexpr float kPercent = 100.0f;
constexpr std::size_t kHistogramBins = 256;
/// The most that one bin of the equalized histogram may hold, as a multiple of the average bin.
constexpr double kBinCeiling = 3.0;
constexpr float kCurveTop = 255.0f;
/// Darker luminances than this share of the brightest are taken as this share, so that logarithms stay finite.
constexpr float kFloorShare = 1e-7f;
/// Too few pixels to be worth a thread of their own.
constexpr std::size_t kLeastPixelsPerBand = 1 << 14;

/// Does `work` for every pixel from `first` up to `last`, for all the pixels of an image, a band on each core.
void ForEachPixelBand(std::size_t pixelCount, const BandWork& work) {
    ForEachBand(pixelCount, kLeastPixelsPerBand, work);
}

/// Planes that a toning gave back, kept for the next one of the same size: a preview is toned again and again, and
/// each first touch of a page costs a fault. Only small planes are kept, so that a whole image leaves nothing behind.
class PlanePool {
public:
    static constexpr std::size_t kLargestKept = std::size_t{1} << 22;
    static constexpr std::size_t kMostKept = 6;

    static PlanePool& Get() {
        static PlanePool pool;
        return pool;
    }

    /// Unset, or as a picture of this size left it.
    std::unique_ptr<float[]> Take(std::size_t count) {
        {
            const std::scoped_lock lock{fLock};
            if (fCount == count && !fPlanes.empty()) {
                std::unique_ptr<float[]> plane = std::move(fPlanes.back());
                fPlanes.pop_back();
                return plane;
            }
        }
        return std::make_unique_for_overwrite<float[]>(count);
    }

    void Give(std::unique_ptr<float[]> plane, std::size_t count) {
        if (!plane || count > kLargestKept) return;
        const std::scoped_lock lock{fLock};
        if (fCount != count) {
            fPlanes.clear();
            fCount = count;
        }
        if (fPlanes.size() < kMostKept) fPlanes.push_back(std::move(plane));
    }

private:
    std::mutex fLock;
    std::size_t fCount = 0;
    std::vector<std::unique_ptr<float[]>> fPlanes;
};

/// One float for each pixel, unset: one that an earlier toning of the same size gave back, or else a new one, which
/// the threads that fill it in bands also take from the system in bands, since the first touch of a page is dear.
class Plane {
public:
    explicit Plane(std::size_t count) : fSamples(PlanePool::Get().Take(count)), fCount(count) {}
    Plane(Plane&&) noexcept = default;
    Plane& operator=(Plane&&) noexcept = default;
    ~Plane() { PlanePool::Get().Give(std::move(fSamples), fCount); }

    std::size_t GetCount() const { return fCount; }
    std::span<float> GetSamples() { return {fSamples.get(), fCount}; }
    std::span<const float> GetSamples() const { return {fSamples.get(), fCount}; }
    float& operator[](std::size_t i) { return fSamples[i]; }
    float operator[](std::size_t i) const { return fSamples[i]; }

private:
    std::unique_ptr<float[]> fSamples;
    std::size_t fCount;
};

Plane CopyPlane(const Plane& plane) {
    Plane copy{plane.GetCount()};
    ForEachPixelBand(plane.GetCount(), [&](std::size_t first, std::size_t last) {
        std::ranges::copy(plane.GetSamples().subspan(first, last - first), copy.GetSamples().begin() + first);
    });
    return copy;
}

/// A picture's tones while it is toned: one luminance per pixel, at first the scene's and in the end the display's.
/// The colours are read from the source again when the picture is written.
struct WorkImage {
    int width = 0;
    int height = 0;
    bool isGrey = false;
    Plane luminance;
};

/// The largest value; 0 for none.
float GetLargest(std::span<const float> values) {
    std::mutex lock;
    float largest = values.empty() ? 0 : values.front();
    ForEachPixelBand(values.size(), [&](std::size_t first, std::size_t last) {
        const float bandLargest = *std::max_element(values.begin() + first, values.begin() + last);
        const std::scoped_lock scoped{lock};
        largest = std::max(largest, bandLargest);
    });
    return largest;
}

/// The display encoding of linear levels from 0 to 1, tabulated by their square root, on which it is nearly
/// straight, so that interpolating between entries stays well within a 16-bit level.
class DisplayEncoding {
public:
    static constexpr std::size_t kSteps = 4096;

    DisplayEncoding() {
        fLevels.resize(kSteps + 2);
        for (std::size_t k = 0; k <= kSteps; ++k) {
            const float root = static_cast<float>(k) / kSteps;
            fLevels[k] = EncodeSrgb(root * root);
        }
        fLevels.back() = fLevels[kSteps];
        fPairs.resize(2 * (kSteps + 1));
        for (std::size_t k = 0; k <= kSteps; ++k) {
            fPairs[2 * k] = fLevels[k];
            fPairs[2 * k + 1] = fLevels[k + 1];
        }
    }

    /// `linear` from 0 to 1; below is black and above is white.
    float operator()(float linear) const {
        if (!(linear > 0)) return 0;  // NaN too
        const float position = std::min(std::sqrt(linear), 1.0f) * kSteps;
        const auto index = static_cast<std::size_t>(position);
        return fLevels[index] + (position - static_cast<float>(index)) * (fLevels[index + 1] - fLevels[index]);
    }

    /// The same for four levels at once, with the same operations in the same order, and so the same bits.
    __m128 operator()(__m128 linear) const {
        const __m128 isPositive = _mm_cmpgt_ps(linear, _mm_setzero_ps());
        // As std::min(root, 1): the lanes that are not positive are worked out from 0, and then given 0.
        const __m128 root = _mm_sqrt_ps(_mm_and_ps(isPositive, linear));
        const __m128 position = _mm_mul_ps(_mm_min_ps(_mm_set1_ps(1), root), _mm_set1_ps(static_cast<float>(kSteps)));
        const __m128i index = _mm_cvttps_epi32(position);
        const __m128 within = _mm_sub_ps(position, _mm_cvtepi32_ps(index));
        alignas(16) std::int32_t indices[kLanes];
        _mm_store_si128(reinterpret_cast<__m128i*>(indices), index);
        // Each entry and the next side by side, so that one load reads both.
        const auto pairAt = [&](std::size_t lane) {
            return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&fPairs[2 * indices[lane]])));
        };
        const __m128 first = _mm_movelh_ps(pairAt(0), pairAt(1));
        const __m128 second = _mm_movelh_ps(pairAt(2), pairAt(3));
        const __m128 low = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 high = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
        return _mm_and_ps(isPositive, _mm_add_ps(low, _mm_mul_ps(within, _mm_sub_ps(high, low))));
    }

private:
    std::vector<float> fLevels;
    /// Each entry of fLevels beside the next.
    std::vector<float> fPairs;
};

const DisplayEncoding& GetDisplayEncoding() {
    static const DisplayEncoding encoding;
    return encoding;
}

float DecodeFromDisplay(float encoded) {
    constexpr float kLinearEnd = 0.04045f;
    if (encoded <= kLinearEnd) return encoded / 12.92f;
    return Power((encoded + 0.055f) / 1.055f, 2.4f);
}

float SanitizeRadiance(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

std::array<float, 3> ReadPixel(const RadianceSamples& source, std::size_t i) {
    return {SanitizeRadiance(source.At(i, 0)), SanitizeRadiance(source.At(i, 1)), SanitizeRadiance(source.At(i, 2))};
}

float GetPixelLuminance(const std::array<float, 3>& rgb, bool isGrey) {
    return isGrey ? rgb[0] : GetLuminance(rgb[0], rgb[1], rgb[2]);
}

WorkImage ReadSource(const RadianceSamples& source) {
    WorkImage image{.width = source.width,
                    .height = source.height,
                    .isGrey = source.IsGrey(),
                    .luminance = Plane{source.GetPixelCount()}};
    ForEachPixelBand(image.luminance.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            image.luminance[i] = GetPixelLuminance(ReadPixel(source, i), image.isGrey);
    });
    return image;
}

Plane GetLogLuminance(const WorkImage& image) {
    const float brightest = GetLargest(image.luminance.GetSamples());
    const float darkest = std::max(brightest * kFloorShare, std::numeric_limits<float>::min());
    Plane logs{image.luminance.GetCount()};
    ForEachPixelBand(logs.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            logs[i] = Log2(std::max(image.luminance[i], darkest));
    });
    return logs;
}

/// Every so many pixels of an image, enough to find its tones' shares and mean, for speed.
class PixelSample {
public:
    static constexpr std::size_t kEnoughSamples = 1 << 18;
    static constexpr std::size_t kLeastSamplesPerBand = 1 << 13;

    explicit PixelSample(std::size_t pixelCount)
        : fStep(std::max<std::size_t>(1, pixelCount / kEnoughSamples)), fCount(pixelCount) {}

    /// `valueOf(i)` for each pixel i of the sample, in bands on all cores: the pixels lie far apart, and each is a
    /// wait for memory.
    std::vector<float> Collect(auto&& valueOf) const {
        std::vector<float> values((fCount + fStep - 1) / fStep);
        ForEachBand(values.size(), kLeastSamplesPerBand, [&](std::size_t first, std::size_t last) {
            for (std::size_t k = first; k < last; ++k)
                values[k] = valueOf(k * fStep);
        });
        return values;
    }

private:
    std::size_t fStep;
    std::size_t fCount;
};

/// A quantile to find: GetQuantile(values, share), into `result`.
struct QuantileRequest {
    const std::vector<float>* values;
    double share;
    float* result;
};

/// Fewer values than this are sorted sooner than a thread takes its share.
constexpr std::size_t kLeastValuesPerThread = std::size_t{1} << 14;

/// Finds the quantiles side by side, on as many cores: each takes a copy of its values and a partial sort of it. Those
/// of a small picture are found one after another.
void FindQuantiles(std::span<const QuantileRequest> requests) {
    const bool isLarge = std::ranges::all_of(
        requests, [](const QuantileRequest& request) { return request.values->size() >= kLeastValuesPerThread; });
    ForEachBand(requests.size(), isLarge ? 1 : requests.size(), [&](std::size_t first, std::size_t last) {
        for (const QuantileRequest& request : requests.subspan(first, last - first))
            *request.result = GetQuantile(*request.values, request.share);
    });
}

float GetMean(std::span<const float> values) {
    if (values.empty()) return 0;
    return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()));
}

/// The mean of the values at `least` or above; `least` when there are none.
float GetMeanFrom(std::span<const float> values, float least) {
    double sum = 0;
    double count = 0;
    for (const float value : values)
        if (value >= least) {
            sum += value;
            count += 1;
        }
    return count > 0 ? static_cast<float>(sum / count) : least;
}

/// The scene's range from its darkest to its brightest share of pixels, in stops, and how far the toe should go.
float GetSceneToeShare(std::span<const float> sceneLogs) {
    const std::vector<float> logs{sceneLogs.begin(), sceneLogs.end()};
    return GetToeShare(GetQuantile(logs, kDarkestShare), GetQuantile(logs, kBrightestShare));
}

/// The floor's log luminance in the scene whose sampled log luminances are `sceneLogs`.
float FindFloor(const std::vector<float>& sceneLogs, const ShadowFloor& floor) {
    return GetQuantile(sceneLogs, floor.GetReferenceShare()) - static_cast<float>(floor.GetStopsUnderReference());
}

std::vector<float> SampleLogs(const Plane& logs) {
    return PixelSample{logs.GetCount()}.Collect([&](std::size_t i) { return logs[i]; });
}

/// The tones of the sampled pixels at the settings at rest, the detail on their base included: where the darkest
/// pixels lie, since the detail takes some of them below the base's darkest tones. `baseTones` and `bases` are the
/// compressed and the scene's base at the same samples as `sceneLogs`.
std::vector<float> GetPixelTones(std::span<const float> baseTones, std::span<const float> bases,
                                 std::span<const float> sceneLogs) {
    std::vector<float> tones(baseTones.size());
    for (std::size_t i = 0; i < tones.size(); ++i)
        tones[i] = baseTones[i] + sceneLogs[i] - bases[i];
    return tones;
}

/// How many stops the brightest channel of each sampled pixel lies above its luminance, at the samples of SampleLogs:
/// a dark colour reads as black by its brightest channel, not by its luminance.
std::vector<float> SampleBrightestChannels(const WorkImage& image, const RadianceSamples& source) {
    return PixelSample{image.luminance.GetCount()}.Collect([&](std::size_t i) {
        if (image.isGrey || !(image.luminance[i] > 0)) return 0.0f;
        return std::max(0.0f, Log2(std::ranges::max(ReadPixel(source, i)) / image.luminance[i]));
    });
}

// The methods. Each replaces the work image's luminances by display-linear ones, from 0 for black up: above 1 is
// brighter than white, and the shoulder that writes the colours rolls it off.

/// A global curve: the scene's key at middle grey, and a shoulder that bends the brightest pixels to white.
void CompressHighlights(WorkImage& image, const std::optional<ShadowFloor>& floor) {
    const Plane logs = GetLogLuminance(image);
    const std::vector<float> sceneLogs = SampleLogs(logs);
    const float scale = kMiddleGrey / std::exp2(GetMean(sceneLogs));
    // The brightest pixels come out white; a scene that fits the display already is left linear.
    const float white = std::max(std::exp2(GetQuantile(sceneLogs, kTopShare)) * scale, 1.0f);
    const float whiteSquared = white * white;
    const auto curve = [&](float luminance) {
        const float scaled = luminance * scale;
        return scaled * (1 + scaled / whiteSquared) / (1 + scaled);
    };
    const float toeShare = GetSceneToeShare(sceneLogs);
    const float darkest = curve(std::exp2(GetQuantile(sceneLogs, kDarkestShare)));
    const DisplayPlacement toe = floor ? DisplayPlacement::AboveFloor(0, curve(std::exp2(FindFloor(sceneLogs, *floor))),
                                                                      {darkest, darkest}, toeShare)
                                       : DisplayPlacement{0, darkest, GetToeBlack(), toeShare};
    ForEachPixelBand(image.luminance.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            if (image.luminance[i] <= 0) continue;
            image.luminance[i] = toe(Log2(curve(image.luminance[i])));
        }
    });
}

/// The luminance share that each log-luminance bin is given follows the share of pixels in it, with no bin
/// steeper than a ceiling, so that a large even area does not tear the tones around it apart.
void EqualizeHistogram(WorkImage& image) {
    const Plane logs = GetLogLuminance(image);
    if (logs.GetCount() == 0) return;
    const auto [lowest, highest] = std::ranges::minmax(logs.GetSamples());
    if (highest - lowest <= 0) {
        std::ranges::fill(image.luminance.GetSamples(), kMiddleGrey);
        return;
    }
    const float binWidth = (highest - lowest) / kHistogramBins;
    const auto binOf = [&](float log) {
        return std::min(kHistogramBins - 1, static_cast<std::size_t>((log - lowest) / binWidth));
    };
    // Whole numbers, which come out the same in whatever order the bands add them.
    std::vector<double> counts(kHistogramBins);
    std::mutex lock;
    ForEachPixelBand(logs.GetCount(), [&](std::size_t first, std::size_t last) {
        std::vector<double> bandCounts(kHistogramBins);
        for (std::size_t i = first; i < last; ++i)
            bandCounts[binOf(logs[i])] += 1;
        const std::scoped_lock scoped{lock};
        std::ranges::transform(counts, bandCounts, counts.begin(), std::plus{});
    });
    const double ceiling = kBinCeiling * static_cast<double>(logs.GetCount()) / kHistogramBins;
    double excess = 0;
    for (double& count : counts) {
        excess += std::max(0.0, count - ceiling);
        count = std::min(count, ceiling);
    }
    for (double& count : counts)
        count += excess / kHistogramBins;
    std::vector<double> below(kHistogramBins + 1);
    std::partial_sum(counts.begin(), counts.end(), below.begin() + 1);
    const double total = below.back();
    ForEachPixelBand(logs.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const std::size_t bin = binOf(logs[i]);
            const double within = std::clamp((logs[i] - lowest) / binWidth - static_cast<double>(bin), 0.0, 1.0);
            const double share = (below[bin] + within * counts[bin]) / total;
            image.luminance[i] = DecodeFromDisplay(static_cast<float>(share));
        }
    });
}

/// Splits the log luminance into an edge-preserving base and the detail on it, compresses the base to the
/// display's range and puts the detail back, so that local contrast survives and large edges cast no halo.
void AdaptLocally(WorkImage& image, const RadianceSamples& source, const ToningParams& params, float pixelScale,
                  const std::optional<ShadowFloor>& floor, const std::optional<KeyLight>& keyLight) {
    const Plane logs = GetLogLuminance(image);
    const float radius = std::max(0.0f, params.radius);
    Plane base = CopyPlane(logs);
    SmoothPreservingEdges(base.GetSamples(), logs.GetSamples(), image.width, image.height, radius, kEdgeStops);

    const std::vector<float> sceneLogs = SampleLogs(logs);
    const std::vector<float> bases = SampleLogs(base);
    float darkestScene = 0;
    float brightestScene = 0;
    float lightsStart = 0;
    BaseTones tones{.key = GetMean(bases)};
    FindQuantiles(std::to_array<QuantileRequest>({{&sceneLogs, kDarkestShare, &darkestScene},
                                                  {&sceneLogs, kBrightestShare, &brightestScene},
                                                  {&bases, kDarkestShare, &tones.darkest},
                                                  {&bases, kBrightestShare, &tones.brightest},
                                                  {&bases, kTopBaseShare, &tones.top},
                                                  {&bases, kLightsShare, &lightsStart}}));
    tones.lights = GetMeanFrom(bases, lightsStart);
    const float toeShare = GetToeShare(darkestScene, brightestScene);
    const float keyDrop = GetKeyDrop(tones, keyLight);
    const BaseCurve curve{params, tones, keyDrop, toeShare};
    // The base's tones at the settings at rest set the toe, and the sliders move the picture from there. Its detail
    // is left out of the tones that the toe places: a preview, which sees less of it, gets the toe of the whole image.
    std::vector<float> baseTones(bases.size());
    std::ranges::transform(bases, baseTones.begin(), curve);
    float low = 0;
    float high = 0;
    DarkestPixels darkest;
    std::vector<float> pixelTones;
    std::vector<float> pixelChannels;
    if (floor) {
        pixelTones = GetPixelTones(baseTones, bases, sceneLogs);
        pixelChannels = SampleBrightestChannels(image, source);
        std::ranges::transform(pixelChannels, pixelTones, pixelChannels.begin(), std::plus{});
    }
    std::vector<QuantileRequest> requests{{&baseTones, kDarkestShare, &low}, {&baseTones, kBrightestShare, &high}};
    if (floor) {
        requests.push_back({&pixelTones, kDarkestShare, &darkest.luminance});
        requests.push_back({&pixelChannels, kDarkestShare, &darkest.brightestChannel});
    }
    FindQuantiles(requests);
    const DisplayPlacement placement =
        floor ? PlaceTonesAboveFloor(curve(FindFloor(sceneLogs, *floor)), darkest, toeShare, keyDrop)
              : PlaceTones(low, toeShare, keyDrop);
    const float range = std::max(high - low, kLeastStops);

    std::optional<Plane> smoothedLogs;
    if (params.smoothsEdges) {
        smoothedLogs = CopyPlane(logs);
        SmoothPreservingEdges(smoothedLogs->GetSamples(), logs.GetSamples(), image.width, image.height,
                              kDetailSmoothingRadius * std::min(pixelScale, 1.0f), kDetailSmoothingStops);
    }
    const float detailGain = std::clamp(params.detail, kLeastDetail, kMostDetail) / kPercent;
    // Shadow and highlight bend the base's tones by a share of their range, which keeps their order whatever both
    // are set to.
    const float shadow = std::clamp(params.shadow, -kPercent, kPercent) / kPercent * kShadowHighlightShare * range;
    const float highlight =
        std::clamp(params.highlights, -kPercent, kPercent) / kPercent * kShadowHighlightShare * range;
    const float exposure = std::exp2(std::clamp(params.localExposure, -kMostExposure, kMostExposure));

    const float* boostedLogs = smoothedLogs ? smoothedLogs->GetSamples().data() : logs.GetSamples().data();
    ForEachPixelBand(logs.GetCount(), [&](std::size_t first, std::size_t last) {
        std::size_t i = first;
        for (; i + kLanes <= last; i += kLanes) {
            const __m128 baseLogs = _mm_loadu_ps(&base.GetSamples()[i]);
            const __m128 baseTone = curve(baseLogs);
            const __m128 tone = ClampToUnit(_mm_div_ps(_mm_sub_ps(baseTone, _mm_set1_ps(low)), _mm_set1_ps(range)));
            const __m128 detail = _mm_sub_ps(_mm_loadu_ps(&logs.GetSamples()[i]), baseLogs);
            const __m128 boosted = _mm_sub_ps(_mm_loadu_ps(boostedLogs + i), baseLogs);
            const __m128 darkness = _mm_sub_ps(_mm_set1_ps(1), tone);
            const __m128 bent =
                _mm_add_ps(_mm_add_ps(baseTone, _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(shadow), darkness), darkness)),
                           _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(highlight), tone), tone));
            alignas(16) float stops[kLanes];
            _mm_store_ps(stops, _mm_add_ps(_mm_add_ps(bent, detail), _mm_mul_ps(_mm_set1_ps(detailGain), boosted)));
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                if (image.luminance[i + lane] > 0) image.luminance[i + lane] = placement(stops[lane]) * exposure;
        }
        for (; i < last; ++i) {
            // Black stays black: it has no tone to adapt, and a black picture would otherwise turn grey.
            if (image.luminance[i] <= 0) continue;
            const float baseTone = curve(base[i]);
            const float tone = std::clamp((baseTone - low) / range, 0.0f, 1.0f);
            const float detail = logs[i] - base[i];
            const float boosted = boostedLogs[i] - base[i];
            const float stops =
                baseTone + shadow * (1 - tone) * (1 - tone) + highlight * tone * tone + detail + detailGain * boosted;
            image.luminance[i] = placement(stops) * exposure;
        }
    });
}

/// How far colour ratios are raised or lowered: saturation for all, vibrance more for muted colours than for vivid.
struct ColourAdjustment {
    float saturation = 0;
    float vibrance = 0;
};

/// The channels of a pixel of the source divided by its luminance, adjusted: what each channel keeps of the tone.
std::array<float, 3> GetColourRatios(const std::array<float, 3>& rgb, bool isGrey, const ColourAdjustment& adjustment) {
    std::array<float, 3> ratios{1, 1, 1};
    if (isGrey) return ratios;
    const float luminance = GetPixelLuminance(rgb, isGrey);
    // From 0 (grey) to 1 (a pure primary).
    float colourfulness = 0;
    if (luminance > 0) {
        for (int c = 0; c < 3; ++c)
            ratios[c] = rgb[c] / luminance;
        const auto [least, most] = std::ranges::minmax(rgb);
        colourfulness = most > 0 ? (most - least) / most : 0;
    }
    if (adjustment.saturation == 0 && adjustment.vibrance == 0) return ratios;
    const float power = (1 + adjustment.saturation) * (1 + adjustment.vibrance * (1 - colourfulness));
    // Without colour every channel is the luminance, an empty channel too.
    if (!(power > 0)) return {1, 1, 1};
    for (float& ratio : ratios)
        ratio = ratio > 0 ? Power(ratio, power) : 0;
    // Raising the ratios to a power shifts their weighted mean: bring it back to 1, or the tone would move.
    const float mean = GetLuminance(ratios[0], ratios[1], ratios[2]);
    if (mean > 0)
        for (float& ratio : ratios)
            ratio /= mean;
    return ratios;
}

/// GetLuminance of four pixels, with the same operations in the same order.
__m128 GetLuminance(const FourColours& rgb) {
    return _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(kLumaRed), rgb[0]), _mm_mul_ps(_mm_set1_ps(kLumaGreen), rgb[1])),
        _mm_mul_ps(_mm_set1_ps(kLumaBlue), rgb[2]));
}

/// Display levels from 0 to 1 as whole levels from 0 to `white`, rounded half away from zero; NaN, which has no level,
/// is black. As the rows' own rounding: in double, where adding the half is exact.
__m128i ToLevels(__m128 values, float white) {
    const __m128 scaled =
        _mm_and_ps(_mm_cmpord_ps(values, values), _mm_mul_ps(ClampToUnit(values), _mm_set1_ps(white)));
    const __m128d half = _mm_set1_pd(0.5);
    const __m128i low = _mm_cvttpd_epi32(_mm_add_pd(_mm_cvtps_pd(scaled), half));
    const __m128i high = _mm_cvttpd_epi32(_mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(scaled, scaled)), half));
    return _mm_unpacklo_epi64(low, high);
}

/// SanitizeRadiance of four samples: positive and finite, or else 0.
__m128 SanitizeRadiance(__m128 value) {
    const __m128 isKept = _mm_and_ps(_mm_cmpgt_ps(value, _mm_setzero_ps()),
                                     _mm_cmple_ps(value, _mm_set1_ps(std::numeric_limits<float>::max())));
    return _mm_and_ps(isKept, value);
}

/// GetColourRatios of four pixels of a colour source with no adjustment, with the same operations and so the same bits.
FourColours GetUnadjustedColourRatios(const FourColours& rgb) {
    const __m128 luminance = GetLuminance(rgb);
    const __m128 hasTone = _mm_cmpgt_ps(luminance, _mm_setzero_ps());
    FourColours ratios;
    for (std::size_t c = 0; c < 3; ++c)
        ratios[c] = Select(hasTone, _mm_div_ps(rgb[c], luminance), _mm_set1_ps(1));
    return ratios;
}

/// The scene's key, its log-average luminance; 0 for a black scene.
float GetKey(const RadianceSamples& source) {
    const bool isGrey = source.IsGrey();
    std::vector<float> logs = PixelSample{source.GetPixelCount()}.Collect([&](std::size_t i) {
        const float luminance = GetPixelLuminance(ReadPixel(source, i), isGrey);
        return luminance > 0 ? Log2(luminance) : std::numeric_limits<float>::quiet_NaN();
    });
    std::erase_if(logs, [](float log) { return std::isnan(log); });
    return logs.empty() ? 0 : std::exp2(GetMean(logs));
}

bool HasChannels(const auto& samples) {
    return std::ranges::none_of(samples.channels, [](auto* p) { return p == nullptr; });
}

void CheckSizes(const RadianceSamples& source, int width, int height, bool hasChannels) {
    if (source.width != width || source.height != height || source.width < 0 || source.height < 0 ||
        !HasChannels(source) || !hasChannels)
        throw Failure("The picture to tone and its result differ in size or lack a channel.");
}

/// Rows of an image at a time: bands of at least so many pixels.
std::size_t GetLeastRowsPerBand(int width) {
    const auto pixels = static_cast<std::size_t>(std::max(width, 1));
    return (kLeastPixelsPerBand + pixels - 1) / pixels;
}

}  // namespace

/// What is known of the image before its rows are toned.
struct PreparedToning::Work {
    Work(const ToningParams& params, float pixelScale, const RadianceSamples& source, const CameraColour& camera,
         const std::optional<ShadowFloor>& floor, const std::optional<KeyLight>& keyLight);

    template <class Sample>
    void Tone(int first, int last, const ImageSamples<Sample>& destination) const;
    /// Of pixels `pixel` to `pixel` + 3 of the source, as GetColourRatios gives them.
    FourColours GetColourRatiosOfFour(std::size_t pixel) const;
    /// Display levels from 0 to 1 through the curve.
    void BendByCurve(FourColours& colours) const;

    RadianceSamples source;
    /// Exposure and gamma's, which works on each channel on its own: the gain that brings the scene's key to middle
    /// grey at exposure 0, and the power that gamma bends the encoded levels by.
    float gain = 1;
    float inverseGamma = 1;
    /// The other methods': the display-linear luminance of each pixel, to which the colours of the source are given
    /// back, adjusted, and then the curve.
    std::optional<WorkImage> image;
    ColourAdjustment adjustment;
    /// How the ratios are carried to the display; kept as they are for a grey source.
    CameraColour camera;
    Shoulder shoulder{Shoulder::kGlobalKnee};
    ToningCurve curve;
    bool usesCurve = false;
};

PreparedToning::Work::Work(const ToningParams& params, float pixelScale, const RadianceSamples& source,
                           const CameraColour& camera, const std::optional<ShadowFloor>& floor,
                           const std::optional<KeyLight>& keyLight)
    : source(source), camera(source.IsGrey() ? CameraColour{} : camera), curve(params) {
    if (params.method == ToningMethod::ExposureAndGamma) {
        const float key = GetKey(source);
        gain = (key > 0 ? kMiddleGrey / key : 1) * std::exp2(params.exposure);
        inverseGamma = 1 / std::max(params.gamma, 0.01f);
        return;
    }
    image = ReadSource(source);
    switch (params.method) {
        case ToningMethod::HighlightCompression: CompressHighlights(*image, floor); break;
        case ToningMethod::EqualizeHistogram: EqualizeHistogram(*image); break;
        default:
            AdaptLocally(*image, source, params, pixelScale, floor, keyLight);
            adjustment = {params.saturation / kPercent, params.vibrance / kPercent};
            shoulder = Shoulder{Shoulder::kAdaptationKnee};
            break;
    }
    usesCurve = params.method == ToningMethod::LocalAdaptation && !curve.IsIdentity();
}

FourColours PreparedToning::Work::GetColourRatiosOfFour(std::size_t pixel) const {
    FourColours ratios;
    if (image->isGrey) {
        for (__m128& ratio : ratios.channels)
            ratio = _mm_set1_ps(1);
        return ratios;
    }
    if (adjustment.saturation == 0 && adjustment.vibrance == 0) {
        FourColours rgb;
        for (int c = 0; c < 3; ++c)
            rgb[c] = SanitizeRadiance(_mm_setr_ps(source.At(pixel, c), source.At(pixel + 1, c), source.At(pixel + 2, c),
                                                  source.At(pixel + 3, c)));
        return GetUnadjustedColourRatios(rgb);
    }
    // Raising to a power is the adjustment's own work, and is done a pixel at a time.
    alignas(16) std::array<std::array<float, kLanes>, 3> lanes;
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        const std::array<float, 3> each = GetColourRatios(ReadPixel(source, pixel + lane), false, adjustment);
        for (int c = 0; c < 3; ++c)
            lanes[c][lane] = each[c];
    }
    for (int c = 0; c < 3; ++c)
        ratios[c] = _mm_load_ps(lanes[c].data());
    return ratios;
}

void PreparedToning::Work::BendByCurve(FourColours& colours) const {
    for (__m128& channel : colours.channels) {
        alignas(16) float lanes[kLanes];
        _mm_store_ps(lanes, channel);
        for (float& value : lanes)
            value = curve.Evaluate(value * kCurveTop) / kCurveTop;
        channel = _mm_load_ps(lanes);
    }
}

template <class Sample>
void PreparedToning::Work::Tone(int first, int last, const ImageSamples<Sample>& destination) const {
    if (first < 0 || first > last || last > source.height || destination.width != source.width ||
        destination.height != last - first || !HasChannels(destination))
        throw Failure("The rows to tone lie outside the picture or do not fit their destination.");
    constexpr float kLevelOfWhite = sizeof(Sample) == 1 ? 255.0f : 32768.0f;
    // Settings out of their ranges, as a damaged record may hold, can make NaN, which has no level: black.
    // Rounds half away from zero, as lround does, but inline: adding a half to a float is exact in double.
    const auto toLevel = [](float value) {
        return static_cast<Sample>(
            std::isnan(value) ? 0 : static_cast<double>(std::clamp(value, 0.0f, 1.0f) * kLevelOfWhite) + 0.5);
    };
    const bool mixesToGrey = destination.IsGrey() && !source.IsGrey();
    const auto store = [&](std::size_t i, const std::array<float, 3>& rgb) {
        if (destination.IsGrey()) {
            destination.At(i, 0) = toLevel(mixesToGrey ? GetLuminance(rgb[0], rgb[1], rgb[2]) : rgb[0]);
            return;
        }
        for (int c = 0; c < 3; ++c)
            destination.At(i, c) = toLevel(rgb[c]);
    };
    // Pixel i of the destination is pixel start + i of the image.
    const std::size_t start = static_cast<std::size_t>(first) * static_cast<std::size_t>(source.width);
    const std::size_t count = destination.GetPixelCount();
    if (!image) {
        const DisplayEncoding& encoding = GetDisplayEncoding();
        for (std::size_t i = 0; i < count; ++i) {
            std::array<float, 3> rgb;
            for (int c = 0; c < 3; ++c)
                rgb[c] = Power(encoding(std::clamp(SanitizeRadiance(source.At(start + i, c)) * gain, 0.0f, 1.0f)),
                               inverseGamma);
            store(i, rgb);
        }
        return;
    }
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        const __m128 toned = _mm_loadu_ps(image->luminance.GetSamples().data() + start + i);
        FourColours ratios = GetColourRatiosOfFour(start + i);
        if (!camera.KeepsRatios())
            ratios = camera.Carry(ratios, GetDisplayEncoding()(shoulder.RollOff(_mm_max_ps(_mm_setzero_ps(), toned))));
        FourColours colours = GetDisplayColour(toned, ratios, shoulder);
        for (__m128& channel : colours.channels)
            channel = GetDisplayEncoding()(channel);
        if (usesCurve) BendByCurve(colours);
        const auto storeLevels = [&](int c, __m128 values) {
            alignas(16) std::int32_t levels[kLanes];
            _mm_store_si128(reinterpret_cast<__m128i*>(levels), ToLevels(values, kLevelOfWhite));
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                destination.At(i + lane, c) = static_cast<Sample>(levels[lane]);
        };
        if (!destination.IsGrey()) {
            for (int c = 0; c < 3; ++c)
                storeLevels(c, colours[c]);
        } else {
            storeLevels(0, mixesToGrey ? GetLuminance(colours) : colours[0]);
        }
    }
    for (; i < count; ++i) {
        const float toned = image->luminance[start + i];
        std::array<float, 3> ratios = GetColourRatios(ReadPixel(source, start + i), image->isGrey, adjustment);
        if (!camera.KeepsRatios())
            ratios = camera.Carry(ratios, GetDisplayEncoding()(shoulder.RollOff(std::max(toned, 0.0f))));
        std::array<float, 3> rgb = GetDisplayColour(toned, ratios, shoulder);
        for (float& value : rgb)
            value = GetDisplayEncoding()(value);
        if (usesCurve)
            for (float& value : rgb)
                value = curve.Evaluate(value * kCurveTop) / kCurveTop;
        store(i, rgb);
    }
}

PreparedToning::PreparedToning(const ToningParams& params, float pixelScale, const RadianceSamples& source,
                               const CameraColour& camera, const std::optional<ShadowFloor>& floor,
                               const std::optional<KeyLight>& keyLight) {
    if (source.width < 0 || source.height < 0 || !HasChannels(source))
        throw Failure("The picture to tone has a negative size or lacks a channel.");
    fWork = std::make_unique<const Work>(params, pixelScale, source, camera, floor, keyLight);
}

PreparedToning::PreparedToning(PreparedToning&&) noexcept = default;
PreparedToning& PreparedToning::operator=(PreparedToning&&) noexcept = default;
PreparedToning::~PreparedToning() = default;

int PreparedToning::GetWidth() const {
    return fWork->source.width;
}

int PreparedToning::GetHeight() const {
    return fWork->source.height;
}

void PreparedToning::ToneRows(int first, int last, const Toned8Samples& destination) const {
    fWork->Tone(first, last, destination);
}

void PreparedToning::ToneRows(int first, int last, const Toned16Samples& destination) const {
    fWork->Tone(first, last, destination);
}

namespace {

template <class Sample>
void ToneMapTo(const ToningParams& params, float pixelScale, const RadianceSamples& source,
               const ImageSamples<Sample>& destination, const CameraColour& camera,
               const std::optional<ShadowFloor>& floor, const std::optional<KeyLight>& keyLight) {
    CheckSizes(source, destination.width, destination.height, HasChannels(destination));
    const PreparedToning toning{params, pixelScale, source, camera, floor, keyLight};
    ForEachBand(static_cast<std::size_t>(source.height), GetLeastRowsPerBand(source.width),
                [&](std::size_t first, std::size_t last) {
                    toning.ToneRows(static_cast<int>(first), static_cast<int>(last),
                                    destination.GetRows(static_cast<int>(first), static_cast<int>(last)));
                });
}

}  // namespace

void ToneMap(const ToningParams& params, float pixelScale, const RadianceSamples& source,
             const Toned8Samples& destination, const CameraColour& camera, const std::optional<ShadowFloor>& floor,
             const std::optional<KeyLight>& keyLight) {
    ToneMapTo(params, pixelScale, source, destination, camera, floor, keyLight);
}

void ToneMap(const ToningParams& params, float pixelScale, const RadianceSamples& source,
             const Toned16Samples& destination, const CameraColour& camera, const std::optional<ShadowFloor>& floor,
             const std::optional<KeyLight>& keyLight) {
    ToneMapTo(params, pixelScale, source, destination, camera, floor, keyLight);
}

}  // namespace StandIn
