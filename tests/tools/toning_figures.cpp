// Tones a merged radiance as the host would, writes the picture, and prints what a photographer would check in it.
//
//     toning-figures IN.pfm OUT.png [--sources PHOTO... [--times T1,T2,...] | --darkest PHOTO | --sample]
//                    [--preset N] [name=value...]
//     toning-figures --time
//
// IN.pfm is bottom-up, as the host writes it. --sources names every photograph of the bracket, in any order: the
// picture is judged beside them (colour, detail in the lights, shadows kept), and the darkest tells where the merge
// could not tell the light, so that white there is no fault. --darkest names only that one. --sample makes the
// generated sample's photographs as its camera would. The camera's colour is the one that the sources tell, as in the
// host, with their exposures from EXIF, or in seconds from --times in the order of the sources, and so is the shadow
// floor, which two sources or more tell and which the tool prints, and the light of the scene's key. --time tones the
// generated scene at 24 megapixels instead, and prints the time. Names are those of the toning record: method,
// exposure, gamma, radius, threshold, contrast, detail, shadow, highlights, saturation, vibrance, localExposure,
// smooth.
#include "host/images/decoder.h"
#include "host/images/encoder.h"
#include "host/images/exif.h"
#include "host/images/float_map.h"
#include "host/images/luminance.h"
#include "host/sample/sample_scene.h"
#include "host/suites/toning_presets.h"
#include "host/system/file.h"
#include "host/system/stopwatch.h"
#include "host/system/text.h"
#include "host/toning/camera_slope.h"
#include "host/toning/shadow_floor.h"
#include "host/toning/tone_mapper.h"
#include "tests/host/toning/photographic_figures.h"

#include "tests/tools/figures_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

void SetField(ToningParams& params, const std::string& name, float value) {
    static const std::map<std::string, float ToningParams::*> fields = {
        {"exposure", &ToningParams::exposure},
        {"gamma", &ToningParams::gamma},
        {"radius", &ToningParams::radius},
        {"threshold", &ToningParams::threshold},
        {"contrast", &ToningParams::contrast},
        {"detail", &ToningParams::detail},
        {"shadow", &ToningParams::shadow},
        {"highlights", &ToningParams::highlights},
        {"saturation", &ToningParams::saturation},
        {"vibrance", &ToningParams::vibrance},
        {"localExposure", &ToningParams::localExposure}};
    if (name == "method") {
        params.method = static_cast<ToningMethod>(static_cast<int>(value));
    } else if (name == "smooth") {
        params.smoothsEdges = value != 0;
    } else if (const auto found = fields.find(name); found != fields.end()) {
        params.*found->second = value;
    } else {
        throw std::runtime_error("no setting " + name);
    }
}

/// What the host tells from the photographs before the toning.
struct BracketTraits {
    CameraColour camera;
    std::optional<ShadowFloor> floor;
    std::optional<KeyLight> keyLight;
};

std::vector<std::uint8_t> Tone(const ToningParams& params, float pixelScale, const FloatMap& radiance,
                               const BracketTraits& bracket) {
    std::vector<std::uint8_t> toned(radiance.pixels.size() * 3);
    ToneMap(params, pixelScale,
            RadianceSamples::Interleaved(radiance.width, radiance.height, radiance.pixels[0].data()),
            Toned8Samples::Interleaved(radiance.width, radiance.height, toned.data()), bracket.camera, bracket.floor,
            bracket.keyLight);
    return toned;
}

/// The mean of channel `c` over the block of `factor` x `factor` pixels whose reduced place is `x`, `y`.
template <class SampleAt>
double MeanOfBlock(const SampleAt& sampleAt, int x, int y, int c, int factor) {
    double sum = 0;
    for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx)
            sum += sampleAt(x * factor + dx, y * factor + dy, c);
    return sum / (factor * factor);
}

FloatMap Reduce(const FloatMap& full, int factor) {
    FloatMap reduced{full.width / factor, full.height / factor, {}};
    reduced.pixels.resize(static_cast<std::size_t>(reduced.width) * reduced.height);
    const auto sampleAt = [&](int x, int y, int c) { return full.At(x, y)[c]; };
    for (int y = 0; y < reduced.height; ++y)
        for (int x = 0; x < reduced.width; ++x)
            for (int c = 0; c < 3; ++c)
                reduced.At(x, y)[c] = static_cast<float>(MeanOfBlock(sampleAt, x, y, c, factor));
    return reduced;
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

double DisplayLinear(std::uint8_t level) {
    const double encoded = level / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

struct Figures {
    double spanStops = 0;
    double blackLevel = 0;
    double whiteShare = 0;
    double topLevel = 0;
    double haloStops = 0;
    double reversedShare = 0;
    double cast = 0;
    double saturation = 0;
    double previewDifference = 0;
};

/// Blocks of 16 pixels: the scene's log luminance against the picture's, for the large-scale figures.
void MeasureBlocks(const FloatMap& radiance, const std::vector<std::uint8_t>& toned, Figures& figures) {
    constexpr int kBlock = 16;
    struct Block {
        double in;
        double out;
    };
    std::vector<Block> blocks;
    for (int by = 0; by + kBlock <= radiance.height; by += kBlock)
        for (int bx = 0; bx + kBlock <= radiance.width; bx += kBlock) {
            double in = 0;
            double out = 0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * radiance.width + x;
                    in += GetLuminance(radiance.pixels[i]);
                    out += GetLuminance(DisplayLinear(toned[i * 3]), DisplayLinear(toned[i * 3 + 1]),
                                        DisplayLinear(toned[i * 3 + 2]));
                }
            // Tones crushed to black or rolled off to white have no order left to measure.
            out /= kBlock * kBlock;
            if (in > 0 && out > 0.002 && out < 0.95) blocks.push_back({std::log2(in), std::log2(out)});
        }
    if (blocks.empty()) return;
    // One global curve: the median output of the blocks in each quarter stop of input.
    std::map<int, std::vector<double>> bins;
    for (const Block& block : blocks)
        bins[static_cast<int>(std::floor(block.in * 4))].push_back(block.out);
    std::map<int, double> curve;
    for (auto& [bin, outs] : bins)
        curve[bin] = Quantile(outs, 0.5);
    std::vector<double> deviations;
    for (const Block& block : blocks)
        deviations.push_back(std::abs(block.out - curve[static_cast<int>(std::floor(block.in * 4))]));
    figures.haloStops = Quantile(deviations, 0.99);
    // Pairs a stop or more apart in the scene that come out the other way round, by more than a tenth of a stop.
    std::ranges::sort(blocks, {}, &Block::in);
    std::size_t pairs = 0, reversed = 0;
    const std::size_t step = std::max<std::size_t>(1, blocks.size() / 3000);
    for (std::size_t i = 0; i < blocks.size(); i += step)
        for (std::size_t j = i + 1; j < blocks.size(); j += step)
            if (blocks[j].in - blocks[i].in >= 1) {
                ++pairs;
                if (blocks[j].out < blocks[i].out - 0.1) ++reversed;
            }
    figures.reversedShare = pairs ? 100.0 * static_cast<double>(reversed) / static_cast<double>(pairs) : 0;
}

Figures Measure(const FloatMap& radiance, const std::vector<std::uint8_t>& toned, const std::vector<bool>& clipped) {
    Figures figures;
    std::vector<double> luminances, darkness, tops, casts, saturations;
    std::size_t unclipped = 0, white = 0;
    double castRed = 0, castBlue = 0;
    std::size_t neutral = 0;
    for (std::size_t i = 0; i < radiance.pixels.size(); ++i) {
        const Radiance& rgb = radiance.pixels[i];
        const double luminance = GetLuminance(rgb);
        if (luminance > 0) luminances.push_back(luminance);
        const std::uint8_t* level = &toned[i * 3];
        const int most = std::max({level[0], level[1], level[2]});
        darkness.push_back(most);
        if (!clipped[i]) {
            ++unclipped;
            if (most == 255) ++white;
            tops.push_back(most);
        }
        const float sceneMost = std::max({rgb[0], rgb[1], rgb[2]});
        const float sceneLeast = std::min({rgb[0], rgb[1], rgb[2]});
        if (sceneMost <= 0 || most >= 250 || most <= 20) continue;
        const double sceneSaturation = (sceneMost - sceneLeast) / sceneMost;
        if (sceneSaturation < 0.03) {
            castRed += level[0] - level[1];
            castBlue += level[2] - level[1];
            ++neutral;
        } else if (sceneSaturation > 0.15) {
            const double r = DisplayLinear(level[0]), g = DisplayLinear(level[1]), b = DisplayLinear(level[2]);
            const double outMost = std::max({r, g, b}), outLeast = std::min({r, g, b});
            saturations.push_back((outMost - outLeast) / outMost / sceneSaturation);
        }
    }
    figures.spanStops = std::log2(Quantile(luminances, 0.995) / Quantile(luminances, 0.005));
    figures.blackLevel = Quantile(darkness, 0.005);
    figures.whiteShare = unclipped ? 100.0 * static_cast<double>(white) / static_cast<double>(unclipped) : 0;
    figures.topLevel = Quantile(tops, 0.999);
    figures.cast = neutral ? std::max(std::abs(castRed), std::abs(castBlue)) / static_cast<double>(neutral) : 0;
    figures.saturation = Quantile(saturations, 0.5);
    MeasureBlocks(radiance, toned, figures);
    return figures;
}

/// The preview tones a copy reduced to a quarter of the side at a quarter of the radius: its mean difference in
/// levels from the full result reduced likewise.
double MeasurePreview(const ToningParams& params, const FloatMap& radiance, const std::vector<std::uint8_t>& toned,
                      const BracketTraits& bracket) {
    constexpr int kFactor = 4;
    const FloatMap reduced = Reduce(radiance, kFactor);
    ToningParams previewParams = params;
    previewParams.radius /= kFactor;
    const std::vector<std::uint8_t> preview = Tone(previewParams, 1.0f / kFactor, reduced, bracket);
    const auto sampleAt = [&](int x, int y, int c) {
        return toned[(static_cast<std::size_t>(y) * radiance.width + x) * 3 + c];
    };
    double difference = 0;
    for (int y = 0; y < reduced.height; ++y)
        for (int x = 0; x < reduced.width; ++x)
            for (int c = 0; c < 3; ++c)
                difference += std::abs(MeanOfBlock(sampleAt, x, y, c, kFactor) -
                                       preview[(static_cast<std::size_t>(y) * reduced.width + x) * 3 + c]);
    return difference / (3.0 * reduced.width * reduced.height);
}

/// A photograph at 8 bits, whatever its depth; a grey one in all three channels.
LevelPicture ToLevels(const Image& image) {
    const ImageFormat& format = image.GetFormat();
    const int white = GetWhiteLevel(format.depth);
    LevelPicture photograph{format.width, format.height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(format.width) * format.height * 3)};
    for (int y = 0; y < format.height; ++y)
        for (int x = 0; x < format.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int level = image.GetLevel(x, y, std::min(c, format.GetChannelCount() - 1));
                photograph.rgb[(static_cast<std::size_t>(y) * format.width + x) * 3 + c] =
                    static_cast<std::uint8_t>(std::clamp((level * 255 + white / 2) / white, 0, 255));
            }
    return photograph;
}

Exposure ReadPhotograph(const std::string& path) {
    const std::string file = File{ToUtf16(path), File::Mode::Read}.ReadStart();
    return {path, ReadExif(file), std::make_shared<Image>(DecodeImage(file))};
}

/// Where the darkest photograph is clipped.
std::vector<bool> FindClipped(const LevelPicture& darkest, const FloatMap& radiance) {
    std::vector<bool> clipped(radiance.pixels.size(), false);
    for (int y = 0; y < std::min(darkest.height, radiance.height); ++y)
        for (int x = 0; x < std::min(darkest.width, radiance.width); ++x)
            for (int c = 0; c < 3; ++c)
                if (darkest.At(x, y)[c] >= 250) clipped[static_cast<std::size_t>(y) * radiance.width + x] = true;
    return clipped;
}

LevelPicture GetDarkest(const std::vector<LevelPicture>& photographs) {
    const auto meanOf = [](const LevelPicture& p) { return std::accumulate(p.rgb.begin(), p.rgb.end(), 0.0); };
    return *std::ranges::min_element(photographs, {}, meanOf);
}

void TimeFullSize() {
    const FloatMap scene = RenderSampleScene(6000, 4000);
    const ToningParams params = MakeDialogDefaults(scene.width, scene.height);
    std::vector<double> seconds;
    for (int round = 0; round < 5; ++round) {
        const Stopwatch stopwatch;
        Tone(params, 1, scene, {});
        seconds.push_back(stopwatch.GetSeconds());
    }
    std::printf("toning 24 MP at the defaults: median %.3f s\n", Quantile(seconds, 0.5));
}

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--time") {
        TimeFullSize();
        return 0;
    }
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "toning-figures IN.pfm OUT.png [--darkest SOURCE | --sample] [--preset N] [name=value...]\n");
        return 2;
    }
    const FloatMap radiance = ReadFloatMap(ToUtf16(args[0]), RowOrder::BottomUp);
    ToningParams params = MakeDialogDefaults(radiance.width, radiance.height);
    std::vector<Exposure> sources;
    std::vector<double> times;
    bool isSample = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--sources") {
            for (; i + 1 < args.size() && !args[i + 1].starts_with("--"); ++i)
                sources.push_back(ReadPhotograph(args[i + 1]));
        } else if (args[i] == "--times") {
            times = ReadNumbers(args.at(++i));
        } else if (args[i] == "--darkest") {
            sources.push_back(ReadPhotograph(args.at(++i)));
        } else if (args[i] == "--sample") {
            isSample = true;
        } else if (args[i] == "--preset") {
            ApplyBuiltInPreset(std::stoi(args.at(++i)), params);
        } else {
            const std::size_t equals = args[i].find('=');
            SetField(params, args[i].substr(0, equals), std::stof(args[i].substr(equals + 1)));
        }
    }
    if (isSample) sources = PhotographBracket(RenderSampleScene(radiance.width, radiance.height));
    for (std::size_t i = 0; i < std::min(times.size(), sources.size()); ++i)
        sources[i].data.seconds = times[i];
    // The host takes a photograph that does not tell its f-number or ISO as taken at f/5.6 and ISO 100.
    for (Exposure& source : sources) {
        if (source.data.fNumber == 0) source.data.fNumber = 5.6;
        if (source.data.iso == 0) source.data.iso = 100;
    }
    const BracketTraits bracket{EstimateCameraColour(sources), ShadowFloor::Estimate(sources),
                                KeyLight::Estimate(sources)};
    const CameraColour& camera = bracket.camera;
    std::vector<LevelPicture> photographs;
    for (const Exposure& source : sources)
        photographs.push_back(ToLevels(*source.image));
    for (const LevelPicture& photograph : photographs)
        if (photograph.width != radiance.width || photograph.height != radiance.height)
            throw std::runtime_error("a photograph differs in size from the radiance");
    const std::vector<std::uint8_t> toned = Tone(params, 1, radiance, bracket);
    Image picture{{radiance.width, radiance.height, Colors::Rgb, Depth::Bits8}};
    for (int y = 0; y < radiance.height; ++y)
        for (int x = 0; x < radiance.width; ++x)
            for (int c = 0; c < 3; ++c)
                picture.SetLevel(x, y, c, toned[(static_cast<std::size_t>(y) * radiance.width + x) * 3 + c]);
    {
        File out{ToUtf16(args[1]), File::Mode::Overwrite};
        out.Append(EncodeImage(picture, ImageFileKind::Png));
    }
    const std::vector<bool> clipped = photographs.empty() ? std::vector<bool>(radiance.pixels.size(), false)
                                                          : FindClipped(GetDarkest(photographs), radiance);
    Figures figures = Measure(radiance, toned, clipped);
    figures.previewDifference = MeasurePreview(params, radiance, toned, bracket);
    std::printf(
        "span %.1f stops | black %.0f | white %.3f %% | top %.0f | halo %.2f stops | reversed %.2f %% | cast %.1f "
        "| saturation %.2f | preview %.2f\n",
        figures.spanStops, figures.blackLevel, figures.whiteShare, figures.topLevel, figures.haloStops,
        figures.reversedShare, figures.cast, figures.saturation, figures.previewDifference);
    const PhotographicFigures judged = MeasurePhotographically({radiance.width, radiance.height, toned}, photographs);
    std::printf("median level %.0f", judged.medianLevel);
    if (!photographs.empty())
        std::printf(
            " | block saturation %.2f, 10th %.2f (%zu blocks) | bright spread 10th %.2f (%zu blocks) | "
            "crushed %.2f %%",
            judged.saturationMedian, judged.saturationLow, judged.colouredBlocks, judged.spreadLow, judged.brightBlocks,
            100 * judged.crushedShare);
    std::printf("\n");
    if (bracket.floor)
        std::printf(
            "shadow floor: level %.1f of the longest photograph, %.2f %% of the pixels below it, %.1f stops under "
            "the darkest %.2f %%\n",
            255 * bracket.floor->GetLevel(), 100 * bracket.floor->GetHiddenShare(),
            bracket.floor->GetStopsUnderReference(), 100 * bracket.floor->GetReferenceShare());
    if (bracket.keyLight)
        std::printf("key's light: exposure value %.1f at ISO 100\n", bracket.keyLight->GetExposureValue());
    if (!camera.KeepsRatios()) {
        std::printf("camera's colour: power");
        for (const int level : {32, 64, 96, 128, 160, 192, 224})
            std::printf(" %.2f at %d", camera.GetPower(static_cast<float>(level) / 255), level);
        std::printf("\n");
    }
    return 0;
}

}  // namespace
}  // namespace StandIn

int main(int argc, char** argv) {
    return StandIn::RunFiguresTool("toning-figures", StandIn::Run, argc, argv);
}
