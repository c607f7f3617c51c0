#include "host/toning/tone_mapper.h"

#include "host/images/luminance.h"
#include "host/images/srgb_curve.h"
#include "host/system/failure.h"
#include "host/toning/bands.h"
#include "host/toning/edge_aware_filter.h"
#include "host/toning/exponentials.h"
#include "host/toning/toning_curve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

/// The luminance that a scene's typical tone is given on the display.
constexpr float kMiddleGrey = 0.18f;
/// Stops between the deepest shadow and white that local adaptation leaves in the base layer.
constexpr float kTargetStops = 5.5f;
/// Steps larger than this, in stops, are edges that the base layer keeps.
constexpr float kEdgeStops = 1.0f;
/// The radius and edge of the light smoothing that the edge-smoothness box applies to boosted detail.
constexpr float kDetailSmoothingRadius = 3.0f;
constexpr float kDetailSmoothingStops = 0.5f;
/// How far, in stops, the shadow and highlight sliders move their tones at 100 percent.
constexpr float kShadowHighlightStops = 2.0f;
/// Colour ratios are kept a little short of their scene values: compressed tones look overcoloured otherwise.
constexpr float kColourRetention = 0.85f;
constexpr float kPercent = 100.0f;
/// Shares of the base layer's tones that count as its deepest shadow and its brightest light.
constexpr double kLowShare = 0.01;
constexpr double kHighShare = 0.99;
constexpr std::size_t kHistogramBins = 256;
/// The most that one bin of the equalized histogram may hold, as a multiple of the average bin.
constexpr double kBinCeiling = 3.0;
constexpr float kCurveTop = 255.0f;
/// Darker luminances than this share of the brightest are taken as this share, so that logarithms stay finite.
constexpr float kDarkestShare = 1e-7f;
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
    }

    /// `linear` from 0 to 1; below is black and above is white.
    float operator()(float linear) const {
        if (!(linear > 0)) return 0;  // NaN too
        const float position = std::min(std::sqrt(linear), 1.0f) * kSteps;
        const auto index = static_cast<std::size_t>(position);
        return fLevels[index] + (position - static_cast<float>(index)) * (fLevels[index + 1] - fLevels[index]);
    }

private:
    std::vector<float> fLevels;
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
    const float darkest = std::max(brightest * kDarkestShare, std::numeric_limits<float>::min());
    Plane logs{image.luminance.GetCount()};
    ForEachPixelBand(logs.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            logs[i] = Log2(std::max(image.luminance[i], darkest));
    });
    return logs;
}

struct Quantiles {
    float low = 0;
    float high = 0;
};

/// Orders floats by their bits as their values order them, negative zero just below zero.
std::uint32_t GetOrderKey(float value) {
    constexpr std::uint32_t kSign = 0x8000'0000;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

/// The values below which `lowShare` and `highShare` of the samples lie, found on every so many samples for speed.
/// A count of the samples by the top of their order keys finds the few samples among which each of the two lies.
Quantiles GetQuantiles(std::span<const float> values, double lowShare, double highShare) {
    constexpr std::size_t kEnoughSamples = 1 << 18;
    constexpr int kLowKeyBits = 16;
    const std::size_t step = std::max<std::size_t>(1, values.size() / kEnoughSamples);
    const std::size_t count = (values.size() + step - 1) / step;
    if (count == 0) return {};
    const auto bucketOf = [](float value) { return GetOrderKey(value) >> kLowKeyBits; };

    std::vector<std::uint32_t> bucketCounts(std::size_t{1} << (32 - kLowKeyBits));
    for (std::size_t i = 0; i < values.size(); i += step)
        ++bucketCounts[bucketOf(values[i])];
    // The bucket of the sample of each rank, and the rank within it.
    struct Place {
        std::size_t rank;
        std::uint32_t bucket = 0;
        std::size_t within = 0;
    };
    std::array<Place, 2> places{{{static_cast<std::size_t>(lowShare * static_cast<double>(count - 1))},
                                 {static_cast<std::size_t>(highShare * static_cast<double>(count - 1))}}};
    for (Place& place : places) {
        std::size_t below = 0;
        std::uint32_t bucket = 0;
        while (below + bucketCounts[bucket] <= place.rank)
            below += bucketCounts[bucket++];
        place.bucket = bucket;
        place.within = place.rank - below;
    }

    std::array<float, 2> found{};
    for (std::size_t p = 0; p < places.size(); ++p) {
        std::vector<float> inBucket;
        inBucket.reserve(bucketCounts[places[p].bucket]);
        for (std::size_t i = 0; i < values.size(); i += step)
            if (bucketOf(values[i]) == places[p].bucket) inBucket.push_back(values[i]);
        const auto nth = inBucket.begin() + static_cast<std::ptrdiff_t>(places[p].within);
        std::ranges::nth_element(inBucket, nth);
        found[p] = *nth;
    }
    return {found[0], found[1]};
}

// The methods. Each replaces the work image's luminances by display-linear ones from 0 to 1.

/// A global curve that leaves dark tones linear and bends the brightest tone of the scene exactly to white.
void CompressHighlights(WorkImage& image) {
    const Plane logs = GetLogLuminance(image);
    const std::span<const float> logSamples = logs.GetSamples();
    const double meanLog = logSamples.empty() ? 0
                                              : std::accumulate(logSamples.begin(), logSamples.end(), 0.0) /
                                                    static_cast<double>(logSamples.size());
    const float scale = kMiddleGrey / static_cast<float>(std::exp2(meanLog));
    const float brightest = GetLargest(image.luminance.GetSamples()) * scale;
    // A scene that fits the display already is left linear.
    const float whiteSquared = std::max(brightest, 1.0f) * std::max(brightest, 1.0f);
    ForEachPixelBand(image.luminance.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const float scaled = image.luminance[i] * scale;
            image.luminance[i] = scaled * (1 + scaled / whiteSquared) / (1 + scaled);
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
void AdaptLocally(WorkImage& image, const ToningParams& params, float pixelScale) {
    const Plane logs = GetLogLuminance(image);
    const float radius = std::max(0.0f, params.radius);
    Plane base = CopyPlane(logs);
    SmoothPreservingEdges(base.GetSamples(), logs.GetSamples(), image.width, image.height, radius, kEdgeStops);
    const auto [low, high] = GetQuantiles(base.GetSamples(), kLowShare, kHighShare);
    const float centre = (low + high) / 2;
    const float range = high - low;
    const float strength = std::max(params.threshold, 0.0f);
    const float fit = range > kTargetStops ? kTargetStops / range : 1.0f;
    const float compression = std::pow(fit, strength / 0.5f) / std::max(params.contrast, 0.01f);
    const float halfTarget = kTargetStops / 2;
    const float centreOut = std::log2(kMiddleGrey) + params.localExposure;

    std::optional<Plane> smoothedLogs;
    if (params.smoothsEdges) {
        smoothedLogs = CopyPlane(logs);
        SmoothPreservingEdges(smoothedLogs->GetSamples(), logs.GetSamples(), image.width, image.height,
                              kDetailSmoothingRadius * std::min(pixelScale, 1.0f), kDetailSmoothingStops);
    }
    const float detailGain = params.detail / kPercent;
    const float shadow = params.shadow / kPercent * kShadowHighlightStops;
    const float highlight = params.highlights / kPercent * kShadowHighlightStops;
    // The shoulder brings the brightest tone the base can reach to white.
    const float white = std::exp2(std::log2(kMiddleGrey) + halfTarget);
    const float whiteSquared = white * white;

    ForEachPixelBand(logs.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            // Black stays black: it has no tone to adapt, and a black picture would otherwise turn grey.
            if (image.luminance[i] <= 0) continue;
            const float tone = std::clamp((base[i] - centre) * fit / halfTarget, -1.0f, 1.0f);
            const float shadowWeight = (1 - tone) / 2 * ((1 - tone) / 2);
            const float highlightWeight = (1 + tone) / 2 * ((1 + tone) / 2);
            const float detail = logs[i] - base[i];
            const float boosted = smoothedLogs ? (*smoothedLogs)[i] - base[i] : detail;
            const float log = centreOut + (base[i] - centre) * compression + shadow * shadowWeight +
                              highlight * highlightWeight + detail + detailGain * boosted;
            const float linear = Exp2(log);
            image.luminance[i] = linear * (1 + linear / whiteSquared) / (1 + linear);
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
    const float power = std::max(
        0.0f, kColourRetention * (1 + adjustment.saturation) * (1 + adjustment.vibrance * (1 - colourfulness)));
    for (float& ratio : ratios)
        ratio = Power(std::max(ratio, 0.0f), power);
    // Raising the ratios to a power shifts their weighted mean: bring it back to 1, or the tone would move.
    const float mean = GetLuminance(ratios[0], ratios[1], ratios[2]);
    if (mean > 0)
        for (float& ratio : ratios)
            ratio /= mean;
    return ratios;
}

/// Display levels from 0 to 1: a colour too bright for the display loses saturation rather than its hue.
std::array<float, 3> GetDisplayColour(float toned, const std::array<float, 3>& ratios) {
    const float luminance = std::clamp(toned, 0.0f, 1.0f);
    std::array<float, 3> rgb;
    for (int c = 0; c < 3; ++c)
        rgb[c] = luminance * ratios[c];
    const float most = std::ranges::max(rgb);
    if (most > 1) {
        const float keep = (1 - luminance) / (most - luminance);
        for (float& value : rgb)
            value = luminance + (value - luminance) * keep;
    }
    for (float& value : rgb)
        value = GetDisplayEncoding()(std::clamp(value, 0.0f, 1.0f));
    return rgb;
}

/// Exposure then the display's encoding, each channel on its own; gamma bends the encoded levels.
void WriteExposureAndGamma(const ToningParams& params, const RadianceSamples& source, auto&& store) {
    const float gain = std::exp2(params.exposure);
    const float inverseGamma = 1 / std::max(params.gamma, 0.01f);
    const DisplayEncoding& encoding = GetDisplayEncoding();
    ForEachPixelBand(source.GetPixelCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            std::array<float, 3> rgb;
            for (int c = 0; c < 3; ++c)
                rgb[c] =
                    Power(encoding(std::clamp(SanitizeRadiance(source.At(i, c)) * gain, 0.0f, 1.0f)), inverseGamma);
            store(i, rgb);
        }
    });
}

void CheckSizes(const RadianceSamples& source, int width, int height, bool hasChannels) {
    const bool sourceHasChannels = std::ranges::none_of(source.channels, [](auto* p) { return p == nullptr; });
    if (source.width != width || source.height != height || source.width < 0 || source.height < 0 ||
        !sourceHasChannels || !hasChannels)
        throw Failure("The picture to tone and its result differ in size or lack a channel.");
}

template <class Sample>
void ToneMapTo(const ToningParams& params, float pixelScale, const RadianceSamples& source,
               const ImageSamples<Sample>& destination, float white) {
    CheckSizes(source, destination.width, destination.height,
               std::ranges::none_of(destination.channels, [](auto* p) { return p == nullptr; }));
    const bool isGrey = source.IsGrey() || destination.IsGrey();
    // Settings out of their ranges, as a damaged record may hold, can make NaN, which has no level: black.
    // Rounds half away from zero, as lround does, but inline: adding a half to a float is exact in double.
    const auto toLevel = [&](float value) {
        return static_cast<Sample>(
            std::isnan(value) ? 0 : static_cast<double>(std::clamp(value, 0.0f, 1.0f) * white) + 0.5);
    };
    const auto store = [&](std::size_t i, const std::array<float, 3>& rgb) {
        if (destination.IsGrey()) {
            destination.At(i, 0) = toLevel(isGrey && !source.IsGrey() ? GetLuminance(rgb[0], rgb[1], rgb[2]) : rgb[0]);
            return;
        }
        for (int c = 0; c < 3; ++c)
            destination.At(i, c) = toLevel(rgb[c]);
    };
    if (params.method == ToningMethod::ExposureAndGamma) {
        WriteExposureAndGamma(params, source, store);
        return;
    }
    WorkImage image = ReadSource(source);
    ColourAdjustment adjustment;
    switch (params.method) {
        case ToningMethod::HighlightCompression: CompressHighlights(image); break;
        case ToningMethod::EqualizeHistogram: EqualizeHistogram(image); break;
        default:
            AdaptLocally(image, params, pixelScale);
            adjustment = {params.saturation / kPercent, params.vibrance / kPercent};
            break;
    }
    const ToningCurve curve{params};
    const bool usesCurve = params.method == ToningMethod::LocalAdaptation && !curve.IsIdentity();
    ForEachPixelBand(image.luminance.GetCount(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const std::array<float, 3> ratios = GetColourRatios(ReadPixel(source, i), image.isGrey, adjustment);
            std::array<float, 3> rgb = GetDisplayColour(image.luminance[i], ratios);
            if (usesCurve)
                for (float& value : rgb)
                    value = curve.Evaluate(value * kCurveTop) / kCurveTop;
            store(i, rgb);
        }
    });
}

}  // namespace

void ToneMap(const ToningParams& params, float pixelScale, const RadianceSamples& source,
             const Toned8Samples& destination) {
    ToneMapTo(params, pixelScale, source, destination, 255.0f);
}

void ToneMap(const ToningParams& params, float pixelScale, const RadianceSamples& source,
             const Toned16Samples& destination) {
    ToneMapTo(params, pixelScale, source, destination, 32768.0f);
}

}  // namespace StandIn
