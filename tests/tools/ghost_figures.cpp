// Measures how a merge with a ghost reference shows what moved, against what the reference itself shows there.
//
//     ghost-figures IN.pfm REFERENCE PHOTO... [--curve C0,C1,...] [--picture OUT.png]
//
// IN.pfm is bottom-up, as the host writes it. The photographs are those of the bracket, brightest first, as the run was
// given them, and REFERENCE counts from 0 among them. --curve is the response of the merge, the coefficients that its
// report gives (QhCV), lowest power first; without it, the built-in curve. --picture writes the reference's photograph
// with the moving pixels that come out brighter painted red, darker blue, and off-colour green.
//
// A pixel moves where, for some pair of photographs a and b whose brightest channels both lie in 8..247, b's luminance
// level lies more than 1.5 stops of light from the level that b shows, by its median, wherever a shows a's level. The
// reference's own reading of a pixel is its levels through the curve, scaled to the radiance by the median ratio over
// the well exposed pixels that do not move. Printed: of the moving pixels that the reference shows at a brightest level
// of 4 to 249, the share whose luminance comes out more than a stop brighter or darker than its reading; of those at 24
// to 249, the share whose chromaticity differs from the reading's by more than 0.08.
#include "host/images/decoder.h"
#include "host/images/encoder.h"
#include "host/images/float_map.h"
#include "host/system/file.h"
#include "host/system/text.h"

#include "tests/tools/figures_tool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace StandIn {
namespace {

constexpr int kLevels = 256;
/// Levels at which a photograph's brightest channel tells the scene in a pair.
constexpr int kLeastTold = 8;
constexpr int kGreatestTold = 247;
/// A level of a pair's mapping is known from this many pixels; the others are interpolated.
constexpr int kLeastPixels = 20;
constexpr double kMovingStops = 1.5;
constexpr int kLeastShown = 4;
constexpr int kLeastColoured = 24;
constexpr int kGreatestShown = 249;
constexpr double kOffColour = 0.08;
/// Below this level the merge's shadows follow a line through black, and below any level above it down to which its
/// curve falls or reaches 0.
constexpr int kShadowLine = 19;
/// The merge's built-in curve: x squared.
const std::vector<double> kBuiltInCurve{0, 0, 1};

/// One photograph's 8-bit levels, a pixel at a time.
struct Levels {
    std::vector<std::array<int, 3>> pixels;

    int Brightest(std::size_t p) const { return std::ranges::max(pixels[p]); }
    double Luminance(std::size_t p) const { return 0.3 * pixels[p][0] + 0.59 * pixels[p][1] + 0.11 * pixels[p][2]; }
};

Levels ReadPhotograph(const std::string& path, int width, int height) {
    const Image image = DecodeImage(File{ToUtf16(path), File::Mode::Read}.ReadStart());
    const ImageFormat& format = image.GetFormat();
    if (format.width != width || format.height != height)
        throw std::runtime_error(path + " differs in size from the radiance");
    Levels levels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<int, 3> pixel;
            for (int c = 0; c < 3; ++c)
                pixel[c] = image.GetLevel(x, y, std::min(c, format.GetChannelCount() - 1));
            levels.pixels.push_back(pixel);
        }
    }
    return levels;
}

double ToLight(double level) {
    const double v = level / 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

/// Whether both photographs tell the scene at pixel `p`.
bool AreTold(const Levels& a, const Levels& b, std::size_t p) {
    const auto told = [&](const Levels& l) { return kLeastTold <= l.Brightest(p) && l.Brightest(p) <= kGreatestTold; };
    return told(a) && told(b);
}

/// For each luminance level of `a`, the median level of `b` where `a` shows it.
std::array<double, kLevels> MapLevels(const Levels& a, const Levels& b) {
    std::vector<std::vector<double>> shown(kLevels);
    for (std::size_t p = 0; p < a.pixels.size(); ++p) {
        if (AreTold(a, b, p)) shown[std::lround(a.Luminance(p))].push_back(b.Luminance(p));
    }
    std::array<double, kLevels> mapping;
    std::vector<int> known;
    // Runs of known levels whose medians, each weighed by its pixels, are made non-decreasing together: a few odd
    // pixels at either end, all that a level of one photograph may have where the other clips or shows black, cannot
    // hold the levels that many pixels tell up or down.
    struct Run {
        double sum;
        double pixels;
        std::size_t levels;
        double GetMean() const { return sum / pixels; }
    };
    std::vector<Run> runs;
    for (int level = 0; level < kLevels; ++level) {
        std::vector<double>& values = shown[level];
        if (std::ssize(values) < kLeastPixels) continue;
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        const auto pixels = static_cast<double>(values.size());
        runs.push_back({values[values.size() / 2] * pixels, pixels, 1});
        known.push_back(level);
        while (runs.size() > 1 && runs[runs.size() - 2].GetMean() > runs.back().GetMean()) {
            const Run last = runs.back();
            runs.pop_back();
            runs.back() = {runs.back().sum + last.sum, runs.back().pixels + last.pixels,
                           runs.back().levels + last.levels};
        }
    }
    if (known.empty()) throw std::runtime_error("two photographs share no well exposed pixels");
    std::size_t next = 0;
    for (const Run& run : runs) {
        for (std::size_t i = 0; i < run.levels; ++i)
            mapping[known[next++]] = run.GetMean();
    }
    for (int level = 0; level < kLevels; ++level) {
        const auto after = std::ranges::lower_bound(known, level);
        if (after != known.end() && *after == level) continue;
        if (after == known.begin()) {
            mapping[level] = mapping[known.front()];
        } else if (after == known.end()) {
            mapping[level] = mapping[known.back()];
        } else {
            const int low = *(after - 1);
            const int high = *after;
            mapping[level] = mapping[low] + (mapping[high] - mapping[low]) * (level - low) / (high - low);
        }
    }
    return mapping;
}

std::vector<bool> FindMoving(const std::vector<Levels>& photographs) {
    std::vector<bool> moving(photographs.front().pixels.size(), false);
    for (const Levels& a : photographs) {
        for (const Levels& b : photographs) {
            if (&a == &b) continue;
            const std::array mapping = MapLevels(a, b);
            for (std::size_t p = 0; p < moving.size(); ++p) {
                if (!AreTold(a, b, p)) continue;
                const double expected = ToLight(mapping[std::lround(a.Luminance(p))]);
                const double shown = ToLight(b.Luminance(p));
                if (std::fabs(std::log2(std::max(shown, 1e-9) / std::max(expected, 1e-9))) > kMovingStops)
                    moving[p] = true;
            }
        }
    }
    return moving;
}

/// The curve as the merge reads it: from the highest level down to which it rises and stays above 0, or from
/// kShadowLine where it does so all the way, and below that on a line through black.
class Response {
public:
    explicit Response(std::vector<double> curve) : fCurve(std::move(curve)) {
        for (int level = kLevels - 1; level >= kShadowLine; --level) {
            const double x = (level + 0.5) / kLevels;
            if (Value(x) <= 0 || Slope(x) <= 0) {
                fJoint = std::min(level + 1, kLevels - 1);
                break;
            }
        }
    }

    double operator()(int level) const {
        const double x = (level + 0.5) / kLevels;
        if (level >= fJoint) return Value(x);
        const double foot = (fJoint + 0.5) / kLevels;
        return Value(foot) / foot * x;
    }

private:
    double Value(double x) const {
        double sum = 0;
        for (auto c = fCurve.rbegin(); c != fCurve.rend(); ++c)
            sum = sum * x + *c;
        return sum;
    }

    double Slope(double x) const {
        double sum = 0;
        for (std::size_t power = fCurve.size(); power-- > 1;)
            sum = sum * x + static_cast<double>(power) * fCurve[power];
        return sum;
    }

    std::vector<double> fCurve;
    int fJoint = kShadowLine;
};

using Colour = std::array<double, 3>;

double Luminance(const Colour& c) {
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}

std::array<double, 2> Chromaticity(const Colour& c) {
    const double sum = c[0] + c[1] + c[2];
    return sum > 0 ? std::array{c[0] / sum, c[1] / sum} : std::array{1.0 / 3, 1.0 / 3};
}

/// What a moving pixel came out as.
enum class Verdict : std::uint8_t { Still, Shown, Brighter, Darker, OffColour };

struct Figures {
    std::vector<Verdict> verdicts;
    std::size_t moving = 0;
    std::size_t shown = 0;
    std::size_t brighter = 0;
    std::size_t darker = 0;
    std::size_t coloured = 0;
    std::size_t offColour = 0;
};

Figures Measure(const FloatMap& radiance, const Levels& reference, const std::vector<bool>& moving,
                const Response& response) {
    std::vector<Colour> readings;
    for (const auto& levels : reference.pixels)
        readings.push_back({response(levels[0]), response(levels[1]), response(levels[2])});
    const auto merged = [&](std::size_t p) {
        const Radiance& r = radiance.pixels[p];
        return Colour{r[0], r[1], r[2]};
    };

    std::vector<double> ratios;
    for (std::size_t p = 0; p < moving.size(); ++p) {
        const int brightest = reference.Brightest(p);
        if (!moving[p] && kLeastColoured <= brightest && brightest <= kGreatestShown && Luminance(readings[p]) > 0)
            ratios.push_back(Luminance(merged(p)) / Luminance(readings[p]));
    }
    if (ratios.empty()) throw std::runtime_error("the reference shows nothing well that stands still");
    std::ranges::nth_element(ratios, ratios.begin() + ratios.size() / 2);
    const double scale = ratios[ratios.size() / 2];

    Figures figures;
    figures.verdicts.resize(moving.size(), Verdict::Still);
    for (std::size_t p = 0; p < moving.size(); ++p) {
        if (!moving[p]) continue;
        figures.verdicts[p] = Verdict::Shown;
        ++figures.moving;
        const int brightest = reference.Brightest(p);
        if (brightest < kLeastShown || brightest > kGreatestShown) continue;
        ++figures.shown;
        const double ratio = Luminance(merged(p)) / (scale * Luminance(readings[p]));
        figures.brighter += ratio > 2;
        figures.darker += ratio < 0.5;
        if (ratio > 2) figures.verdicts[p] = Verdict::Brighter;
        if (ratio < 0.5) figures.verdicts[p] = Verdict::Darker;
        if (brightest < kLeastColoured) continue;
        ++figures.coloured;
        const auto [r, g] = Chromaticity(merged(p));
        const auto [rr, rg] = Chromaticity(readings[p]);
        const bool offColour = std::fabs(r - rr) > kOffColour || std::fabs(g - rg) > kOffColour;
        figures.offColour += offColour;
        if (offColour && figures.verdicts[p] == Verdict::Shown) figures.verdicts[p] = Verdict::OffColour;
    }
    return figures;
}

void WritePicture(const std::string& path, int width, const Levels& reference, const std::vector<Verdict>& verdicts) {
    const int height = static_cast<int>(verdicts.size()) / width;
    Image picture{{width, height, Colors::Rgb, Depth::Bits8}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t p = static_cast<std::size_t>(y) * width + x;
            std::array<int, 3> colour = reference.pixels[p];
            if (verdicts[p] == Verdict::Brighter) colour = {255, 0, 0};
            if (verdicts[p] == Verdict::Darker) colour = {0, 0, 255};
            if (verdicts[p] == Verdict::OffColour) colour = {0, 255, 0};
            for (int c = 0; c < 3; ++c)
                picture.SetLevel(x, y, c, colour[c]);
        }
    }
    File{ToUtf16(path), File::Mode::Overwrite}.Append(EncodeImage(picture, ImageFileKind::Png));
}

double Percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<double> curve = kBuiltInCurve;
    std::string picture;
    if (const auto found = std::ranges::find(args, "--picture"); found != args.end()) {
        if (found + 1 == args.end()) throw std::runtime_error("--picture needs a file");
        picture = *(found + 1);
        args.erase(found, found + 2);
    }
    if (const auto found = std::ranges::find(args, "--curve"); found != args.end()) {
        if (found + 1 == args.end()) throw std::runtime_error("--curve needs its coefficients");
        curve = ReadNumbers(*(found + 1));
        args.erase(found, found + 2);
    }
    if (args.size() < 5) {
        std::fprintf(stderr, "ghost-figures IN.pfm REFERENCE PHOTO PHOTO PHOTO... [--curve C0,C1,...]\n");
        return 2;
    }
    const FloatMap radiance = ReadFloatMap(ToUtf16(args[0]), RowOrder::BottomUp);
    const int reference = std::stoi(args[1]);
    std::vector<Levels> photographs;
    for (std::size_t i = 2; i < args.size(); ++i)
        photographs.push_back(ReadPhotograph(args[i], radiance.width, radiance.height));
    if (reference < 0 || reference >= std::ssize(photographs)) throw std::runtime_error("no such reference");

    const std::vector<bool> moving = FindMoving(photographs);
    const Figures f = Measure(radiance, photographs[reference], moving, Response(curve));
    if (!picture.empty()) WritePicture(picture, radiance.width, photographs[reference], f.verdicts);
    std::printf(
        "moving %zu pixels (%zu shown, %zu in colour) | brighter %.1f %% | darker %.1f %% | off-colour %.1f %%\n",
        f.moving, f.shown, f.coloured, Percent(f.brighter, f.shown), Percent(f.darker, f.shown),
        Percent(f.offColour, f.coloured));
    return 0;
}

}  // namespace
}  // namespace StandIn

int main(int argc, char** argv) {
    return StandIn::RunFiguresTool("ghost-figures", StandIn::Run, argc, argv);
}
