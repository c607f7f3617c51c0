// Ghost removal through the built library, on brackets of the sample scene whose radiance is known.
#include "host/images/luminance.h"
#include "host/session/plugin_library.h"
#include "tests/uifilter/watched_session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ranges>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;

constexpr int kAutomatic = -2;

/// A square of one grey that stands somewhere else in each frame.
struct Walker {
    float radiance;
    int y;
    std::vector<int> xs;

    static constexpr int kSide = 24;

    bool Covers(int frame, int x, int y0) const {
        return xs[frame] <= x && x < xs[frame] + kSide && y <= y0 && y0 < y + kSide;
    }
};

class GhostRemoval : public testing::Test {
protected:
    /// A silent merge to 32 bits; no reference for kNoReference.
    FloatMap Run(const std::vector<Exposure>& exposures, int reference) const {
        Command command{exposures};
        if (reference != kNoReference) command.parameters.Put(Lumetra::kKey_GhostReference, reference);
        WatchedSession session{fLibrary.GetEntryPoint(), command};
        EXPECT_EQ(session.Run(), 0);
        return session.ReadRadiance();
    }

    static constexpr int kNoReference = -1;
    const PluginLibrary fLibrary;
};

/// In stops.
double Deviation(float value, float truth) {
    return std::fabs(std::log2(double{value} / truth));
}

/// Of what the radiance of the pixels that `counts` takes shows, against the scene: the median, since a ghost may lie
/// anywhere else.
template <class Counts>
double FindScale(const FloatMap& result, const FloatMap& scene, Counts counts) {
    std::vector<double> stops;
    for (int y = 0; y < scene.height; ++y) {
        for (int x = 0; x < scene.width; ++x) {
            if (counts(x, y)) stops.push_back(std::log2(result.At(x, y)[1] / scene.At(x, y)[1]));
        }
    }
    std::ranges::nth_element(stops, stops.begin() + stops.size() / 2);
    return std::exp2(stops[stops.size() / 2]);
}

struct Patch {
    int left, top, right, bottom;
};

void Paint(FloatMap& map, const Patch& patch, const Radiance& radiance) {
    for (int y = patch.top; y < patch.bottom; ++y)
        std::fill_n(&map.At(patch.left, y), patch.right - patch.left, radiance);
}

/// In degrees, of the mean of a patch.
double FindHue(const FloatMap& map, const Patch& patch) {
    std::array<double, 3> sum{};
    for (int y = patch.top; y < patch.bottom; ++y) {
        for (int x = patch.left; x < patch.right; ++x) {
            for (int c = 0; c < 3; ++c)
                sum[c] += map.At(x, y)[c];
        }
    }
    const auto [red, green, blue] = sum;
    const double hue = std::atan2(std::sqrt(3.0) * (green - blue), 2 * red - green - blue) * 180 / std::numbers::pi;
    return hue < 0 ? hue + 360 : hue;
}

double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

bool IsWithinHalfAStop(const Radiance& value, const Radiance& truth, double scale) {
    for (int c = 0; c < 3; ++c) {
        if (Deviation(static_cast<float>(value[c] / scale), truth[c]) > 0.5) return false;
    }
    return true;
}

TEST_F(GhostRemoval, EachReferenceShowsTheWalkersWhereItsFrameHasThemAndNowhereElse) {
    // Three frames, two stops apart. In the middle and the darkest frame the dark walker lies below the usable levels,
    // and in the brightest the bright one above them, yet each frame still tells its radiance to a fraction of a stop.
    const double times[] = {4, 1, 1.0 / 4};
    const Walker walkers[] = {
        {0.0052f, 8, {10, 60, 110}},   // in the sky, some five stops darker
        {0.243f, 110, {10, 80, 230}},  // on the shore, some three stops brighter
    };
    const FloatMap scene = RenderSampleScene(300, 200);
    std::vector<Exposure> exposures;
    for (int frame = 0; frame < 3; ++frame) {
        FloatMap shot = scene;
        for (const Walker& walker : walkers) {
            for (int y = walker.y; y < walker.y + Walker::kSide; ++y)
                std::fill_n(&shot.At(walker.xs[frame], y), Walker::kSide,
                            Radiance{walker.radiance, walker.radiance, walker.radiance});
        }
        exposures.push_back(Camera{}.Photograph(shot, times[frame]));
    }

    std::vector<FloatMap> merged;
    for (const int reference : {0, 1, 2, kAutomatic}) {
        SCOPED_TRACE(testing::Message{} << "reference " << reference);
        merged.push_back(Run(exposures, reference));
        const FloatMap& result = merged.back();
        int frame = reference;
        if (reference == kAutomatic) {
            frame = static_cast<int>(std::find(merged.begin(), merged.end() - 1, result) - merged.begin());
            ASSERT_LT(frame, 3) << "the automatic choice is one of the frames";
        }

        // The scale of the radiance, from what no walker ever covers.
        const double scale = FindScale(result, scene, [&](int x, int y) {
            const auto covers = [&](const Walker& walker) {
                return std::ranges::any_of(std::views::iota(0, 3), [&](int f) { return walker.Covers(f, x, y); });
            };
            return std::ranges::none_of(walkers, covers);
        });

        for (const Walker& walker : walkers) {
            for (int other = 0; other < 3; ++other) {
                int good = 0;
                for (int y = walker.y; y < walker.y + Walker::kSide; ++y) {
                    for (int x = walker.xs[other]; x < walker.xs[other] + Walker::kSide; ++x) {
                        const Radiance truth = other == frame
                                                   ? Radiance{walker.radiance, walker.radiance, walker.radiance}
                                                   : scene.At(x, y);
                        good += IsWithinHalfAStop(result.At(x, y), truth, scale);
                    }
                }
                EXPECT_GE(good, 0.95 * Walker::kSide * Walker::kSide)
                    << (other == frame ? "the walker of " : "the ground behind the walker of ") << walker.radiance
                    << " in frame " << other;
            }
        }
    }
}

TEST_F(GhostRemoval, NoReferenceMovesAPixelOfAStillBracketByMoreThanAStop) {
    // With noise, which takes the levels of the darker frames' shadows now and then down to 0.
    const std::vector<Exposure> exposures = PhotographBracket(RenderSampleScene(300, 200), Camera{.noise = 2});
    const FloatMap plain = Run(exposures, kNoReference);
    for (const int reference : {0, 1, 2, 3, 4, kAutomatic}) {
        EXPECT_LT(LargestRatioInStops(Run(exposures, reference), plain), 1) << "reference " << reference;
    }
}

TEST_F(GhostRemoval, EachReferenceLeavesAStillSceneWithDeepShadowsAndClippedHighlightsAsItIs) {
    constexpr double kToe = 0.05;
    // Coloured cards deep in a shadow, where the darker frames show them at their first few levels or as black, and a
    // lamp that only the darkest frame does not clip.
    FloatMap scene = RenderSampleScene(300, 200);
    const struct {
        const char* name;
        Patch patch;
        Radiance radiance;
        bool hasHue = true;
    } cards[] = {
        {"red card", {20, 150, 70, 190}, {0.004f, 0.0007f, 0.0005f}},
        {"green card", {80, 150, 130, 190}, {0.0008f, 0.003f, 0.0009f}},
        {"blue card", {140, 150, 190, 190}, {0.0006f, 0.001f, 0.004f}},
        {"grey card", {200, 150, 250, 190}, {0.0015f, 0.0015f, 0.0015f}, false},
    };
    Paint(scene, {0, 140, 300, 200}, {0.0004f, 0.0004f, 0.0004f});
    for (const auto& card : cards)
        Paint(scene, card.patch, card.radiance);
    Paint(scene, {260, 20, 290, 50}, {40, 36, 30});

    // A camera that darkens its shadows beyond what a fitted response follows, as cameras that write JPEG files do.
    std::vector<Exposure> exposures;
    for (const double time : kSampleTimes) {
        FloatMap shot = scene;
        for (Radiance& pixel : shot.pixels) {
            for (float& channel : pixel) {
                const double light = channel * time;
                channel = static_cast<float>(light * light / (light + kToe) / time);
            }
        }
        exposures.push_back(Camera{.noise = 2}.Photograph(shot, time));
    }
    const FloatMap plain = Run(exposures, kNoReference);
    for (const int reference : {0, 1, 2, 3, 4, kAutomatic}) {
        SCOPED_TRACE(testing::Message{} << "reference " << reference);
        const FloatMap result = Run(exposures, reference);
        int moved = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            moved += std::fabs(std::log2(GetLuminance(result.pixels[i]) / GetLuminance(plain.pixels[i]))) > 1;
        }
        EXPECT_LE(moved, 0.0002 * plain.pixels.size()) << "pixels moved by more than a stop";
        for (const auto& card : cards) {
            if (card.hasHue) {
                EXPECT_LT(HueDistance(FindHue(result, card.patch), FindHue(plain, card.patch)), 10) << card.name;
            }
        }
    }
}

TEST_F(GhostRemoval, EachReferenceLeavesAStillSceneWhoseFramesStandAFractionOfAPixelApartAsItIs) {
    // A tripod holds the frames only to a fraction of a pixel, so along a sharp edge each frame sees its own mix of the
    // two sides: a lamp that only the darkest frames do not clip, a pale card and a red one over a dark wall.
    constexpr int kWidth = 300;
    constexpr int kHeight = 200;
    const Radiance wall{0.002f, 0.0018f, 0.0015f};
    const auto shade = [&](double x, double y) -> Radiance {
        if (std::hypot(x - 70, y - 60) < 35) return {6, 5.6f, 4.8f};
        if (x > 150 && x < 270 && y > 30 && y < 90) return {0.4f, 0.38f, 0.33f};
        if (std::fabs(x - 0.4 * y - 140) < 12 && y > 110 && y < 190) return {0.3f, 0.03f, 0.02f};
        return wall;
    };
    // In pixels, to the right and down.
    const double shifts[][2] = {{0, 0}, {0.35, -0.25}, {-0.3, 0.35}, {0.4, 0.15}, {-0.15, -0.4}};
    constexpr int kSubsamples = 4;
    std::vector<Exposure> exposures;
    for (std::size_t frame = 0; frame < std::size(kSampleTimes); ++frame) {
        FloatMap shot{kWidth, kHeight, std::vector<Radiance>(kWidth * kHeight)};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Radiance sum{};
                for (int i = 0; i < kSubsamples * kSubsamples; ++i) {
                    const Radiance part = shade(x + shifts[frame][0] + (i % kSubsamples + 0.5) / kSubsamples,
                                                y + shifts[frame][1] + (i / kSubsamples + 0.5) / kSubsamples);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += part[c] / (kSubsamples * kSubsamples);
                }
                shot.At(x, y) = sum;
            }
        }
        exposures.push_back(Camera{.noise = 1}.Photograph(shot, kSampleTimes[frame]));
    }
    const FloatMap plain = Run(exposures, kNoReference);
    for (const int reference : {0, 1, 2, 3, 4}) {
        const FloatMap result = Run(exposures, reference);
        int moved = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            moved += std::fabs(std::log2(GetLuminance(result.pixels[i]) / GetLuminance(plain.pixels[i]))) > 1;
        }
        EXPECT_LE(moved, 0.0002 * plain.pixels.size()) << "pixels moved by more than a stop, reference " << reference;
    }
}

TEST_F(GhostRemoval, EachReferenceKeepsAFigureInDarkClothesSolidOverADarkGround) {
    // Three frames two stops apart. In the darkest the figure lies a few levels above black and the ground, some two
    // stops brighter, under twenty: the reference's noise must be allowed for without letting the ground pass for it.
    const double times[] = {4, 1, 1.0 / 4};
    constexpr float kGround = 0.03f;
    constexpr float kFigure = 0.007f;
    const Walker figure{kFigure, 140, {30, 130, 230}};
    const Patch ground{0, 130, 300, 200};
    FloatMap scene = RenderSampleScene(300, 200);
    for (int y = ground.top; y < ground.bottom; ++y) {
        for (int x = ground.left; x < ground.right; ++x) {
            // A floor of worn boards.
            const float grain = 1 + 0.25f * std::sin(x * 0.7f) * std::sin(y * 0.31f);
            scene.At(x, y) = {kGround * grain, kGround * grain * 0.8f, kGround * grain * 0.6f};
        }
    }
    std::vector<Exposure> exposures;
    for (int frame = 0; frame < 3; ++frame) {
        FloatMap shot = scene;
        for (int y = figure.y; y < figure.y + Walker::kSide; ++y)
            std::fill_n(&shot.At(figure.xs[frame], y), Walker::kSide, Radiance{kFigure, kFigure, kFigure});
        exposures.push_back(Camera{.noise = 2}.Photograph(shot, times[frame]));
    }

    for (const int reference : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message{} << "reference " << reference);
        const FloatMap result = Run(exposures, reference);
        const auto coveredIn = [&](int frame, int x, int y) { return figure.Covers(frame, x, y); };
        const double scale = FindScale(result, scene, [&](int x, int y) {
            return std::ranges::none_of(std::views::iota(0, 3), [&](int f) { return coveredIn(f, x, y); });
        });
        const Image& shown = *exposures[reference].image;
        int moving = 0;
        int brighter = 0;
        for (int y = 0; y < scene.height; ++y) {
            for (int x = 0; x < scene.width; ++x) {
                const auto covers = [&](int f) { return coveredIn(f, x, y); };
                const int frames = static_cast<int>(std::ranges::count_if(std::views::iota(0, 3), covers));
                if (frames == 0 || frames == 3 || shown.GetLevel(x, y, 1) < 4) continue;
                ++moving;
                const Radiance truth = covers(reference) ? Radiance{kFigure, kFigure, kFigure} : scene.At(x, y);
                brighter += GetLuminance(result.At(x, y)) / scale > 2 * GetLuminance(truth);
            }
        }
        ASSERT_GT(moving, 0);
        EXPECT_LE(brighter, 0.02 * moving) << "of " << moving << " moving pixels";
    }
}

/// Something that passes before the camera as a bracket is taken: a bar, upright or leaning, that stands at its own
/// place as each frame starts and moves on to the right while the frame is exposed, so that each frame blurs it by as
/// far as it moves in that frame's time.
struct Passer {
    Radiance radiance;
    /// In pixels.
    int width;
    int top;
    int bottom;
    /// In pixels to the right for each row down.
    double lean;
    /// Of its left edge at its top, as each frame starts.
    std::array<double, 3> starts;
    /// In pixels a second.
    double speed;

    /// The share of the pixel, and of the `seconds` that `frame` is exposed, that the bar covers.
    double Cover(int frame, double seconds, int x, int y) const {
        constexpr int kPoints = 4;
        const int moments = speed == 0 ? 1 : 32;
        int covered = 0;
        for (int moment = 0; moment < moments; ++moment) {
            const double left = starts[frame] + speed * seconds * (moment + 0.5) / moments;
            for (int i = 0; i < kPoints * kPoints; ++i) {
                const double u = x + (i % kPoints + 0.5) / kPoints;
                const double v = y + (i / kPoints + 0.5) / kPoints;
                const double edge = left + lean * (v - top);
                covered += top <= v && v < bottom && edge <= u && u < edge + width;
            }
        }
        return static_cast<double>(covered) / (moments * kPoints * kPoints);
    }
};

TEST_F(GhostRemoval, EachReferenceShowsAFigureOverABrightWindowInItsOwnColour) {
    // Three frames two stops apart, of a window that the brighter frames clip, while something passes before it. The
    // darkest frame shows what passes some levels above black, and the brighter frames show the window where the
    // reference shows the figure, or the figure where it shows the window; neither may tint the other. Daylight
    // through glass need not be grey: one of its channels may reach white a stop before another, so that the middle
    // frame clips it in that channel only and still tells the others. What moves fast blurs by as far as it moves in
    // each frame's time, and the reference is to show it as its own frame does, blur and all.
    const Patch pane{150, 20, 290, 120};
    const struct {
        const char* what;
        std::array<double, 3> times;
        Radiance window;
        Passer figure;
    } scenes[] = {
        {"a figure in a red coat walks before a pale window",
         {4, 1, 1.0 / 4},
         {1.9f, 2.0f, 2.2f},
         {{0.06f, 0.015f, 0.01f}, 24, 50, 74, 0, {160, 205, 250}, 0}},
        {"a dark arm swings before a sunlit window whose red clips a stop before its blue",
         {1.0 / 6, 1.0 / 24, 1.0 / 96},
         {30, 21, 14},
         {{3, 1.6f, 1}, 6, 30, 110, 0.2, {160, 205, 250}, 120}},
    };
    const auto chromaticity = [](const Radiance& c) {
        const double sum = double{c[0]} + c[1] + c[2];
        return std::array{c[0] / sum, c[1] / sum};
    };

    for (const auto& s : scenes) {
        SCOPED_TRACE(s.what);
        // The sample scene as bright to the longest time as to 4 s.
        FloatMap scene = RenderSampleScene(300, 200);
        for (Radiance& pixel : scene.pixels) {
            for (float& channel : pixel)
                channel *= static_cast<float>(4 / s.times[0]);
        }
        Paint(scene, pane, s.window);
        // By frame and pixel, the share of each pixel that the figure covers in that frame.
        std::vector<std::vector<float>> covers;
        std::vector<Exposure> exposures;
        for (int frame = 0; frame < 3; ++frame) {
            FloatMap shot = scene;
            covers.emplace_back(scene.pixels.size());
            for (int y = s.figure.top; y < s.figure.bottom; ++y) {
                for (int x = pane.left; x < pane.right; ++x) {
                    const double part = s.figure.Cover(frame, s.times[frame], x, y);
                    covers[frame][static_cast<std::size_t>(y) * scene.width + x] = static_cast<float>(part);
                    for (int c = 0; c < 3; ++c) {
                        shot.At(x, y)[c] =
                            static_cast<float>((1 - part) * scene.At(x, y)[c] + part * s.figure.radiance[c]);
                    }
                }
            }
            exposures.push_back(Camera{.noise = 2}.Photograph(shot, s.times[frame]));
        }
        const auto coverOf = [&](int frame, int x, int y) {
            return covers[frame][static_cast<std::size_t>(y) * scene.width + x];
        };
        // Where the reference shows the window, the frames that show it there tell each channel up to where the least
        // exposed of them clips it: a channel that every one of them clips is told only to be no darker than that.
        const auto toldWindow = [&](int x, int y) {
            double told = 0;
            for (int frame = 0; frame < 3; ++frame) {
                if (coverOf(frame, x, y) == 0) told = std::max(told, 1 / s.times[frame]);
            }
            Radiance window = scene.At(x, y);
            for (float& channel : window)
                channel = static_cast<float>(std::min<double>(channel, told));
            return window;
        };

        for (const int reference : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message{} << "reference " << reference);
            const FloatMap result = Run(exposures, reference);
            const double scale = FindScale(result, scene, [&](int x, int y) {
                return std::ranges::none_of(std::views::iota(0, 3), [&](int f) { return coverOf(f, x, y) > 0; });
            });
            for (int frame = 0; frame < 3; ++frame) {
                int area = 0;
                int solid = 0;
                int inColour = 0;
                // Of the pixels that are not.
                std::array<double, 2> shownOff{};
                std::array<double, 2> truthOff{};
                for (int y = s.figure.top; y < s.figure.bottom; ++y) {
                    for (int x = pane.left; x < pane.right; ++x) {
                        const double part = coverOf(reference, x, y);
                        if (coverOf(frame, x, y) == 0) continue;
                        ++area;
                        Radiance truth = toldWindow(x, y);
                        for (int c = 0; c < 3 && part > 0; ++c) {
                            truth[c] = static_cast<float>((1 - part) * scene.At(x, y)[c] + part * s.figure.radiance[c]);
                        }
                        const Radiance& shown = result.At(x, y);
                        solid += Deviation(static_cast<float>(GetLuminance(shown) / scale), GetLuminance(truth)) < 1;
                        const auto [r, g] = chromaticity(shown);
                        const auto [tr, tg] = chromaticity(truth);
                        const bool isInColour = std::fabs(r - tr) < 0.08 && std::fabs(g - tg) < 0.08;
                        inColour += isInColour;
                        if (!isInColour) {
                            shownOff[0] += r;
                            shownOff[1] += g;
                            truthOff[0] += tr;
                            truthOff[1] += tg;
                        }
                    }
                }
                const char* what =
                    frame == reference ? "the figure of frame " : "the window behind the figure of frame ";
                if (frame == reference) {
                    ASSERT_GT(area, 0);
                    EXPECT_GE(solid, 0.95 * area) << what << frame << ": within a stop, of " << area << " pixels";
                }
                const double off = std::max(area - inColour, 1);
                EXPECT_GE(inColour, 0.95 * area)
                    << what << frame << ": in its colour, of " << area << " pixels; the others show r, g "
                    << shownOff[0] / off << ", " << shownOff[1] / off << " on average, for " << truthOff[0] / off
                    << ", " << truthOff[1] / off;
            }
        }
    }
}

}  // namespace
}  // namespace Project
