/*
 * Tones small made-up pictures and checks the levels that come out, either against values worked
 * out by hand or against a second toning with other settings. A test builds a Scene, takes neutral
 * settings from MakeParams, changes what it is about, and passes both to Tone, which returns the
 * 8-bit picture as a Toned. Results are then read as means over rectangles, in display levels
 * through Toned or in linear light through MeanLinear and MeanLuminance. The curve tests evaluate
 * ToningCurve directly, and the PreparedToning test writes rows itself. Random numbers play no
 * part, so exact comparisons between runs are possible.
 */
#include "host/toning/tone_mapper.h"

#include "host/images/luminance.h"
#include "host/suites/toning_presets.h"
#include "host/system/failure.h"
#include "host/toning/toning_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

// The common starting point of the tests: the two curve points put input 0 at 0 and 255 at 255, a
// straight line that changes nothing. Fields not named here keep their default initialisation, so
// a test that sets one field sees the effect of that field alone.
ToningParams MakeParams(ToningMethod method) {
    ToningParams params{.method = method, .gamma = 1, .radius = 8, .threshold = 0.5f, .contrast = 1};
    params.curvePointCount = 2;
    params.curvePoints[0] = {.output = 0, .input = 0};
    params.curvePoints[1] = {.output = 255, .input = 255};
    return params;
}

/// Interleaved linear RGB.
struct Scene {
    int width;
    int height;
    // Holds width x height x 3 floats, row after row from the top, with no padding between rows.
    // At and the sample views made in Tone rely on this size.
    std::vector<float> rgb;

    // Points at the red sample of a pixel; green and blue follow it. The index is widened before
    // the multiplication so that it is not computed in int. The pointer lasts only as long as the
    // vector keeps its storage.
    float* At(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    // Overwrites the columns from x0 up to but not including x1, over the full height. Fill(4, 8,
    // ...) on a picture 8 wide therefore changes its right half.
    void Fill(int x0, int x1, float r, float g, float b) {
        for (int y = 0; y < height; ++y)
            for (int x = x0; x < x1; ++x) {
                float* p = At(x, y);
                p[0] = r, p[1] = g, p[2] = b;
            }
    }
};

struct Toned {
    int width;
    std::vector<std::uint8_t> rgb;

    int At(int x, int y, int c) const { return rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c]; }
    // The average level of one channel, green unless told otherwise, over columns x0 to x1 - 1 and
    // rows y0 to y1 - 1. The rectangle must hold at least one pixel, or the result is 0 divided by
    // 0.
    double Mean(int x0, int x1, int y0, int y1, int c = 1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += At(x, y, c);
        return sum / ((x1 - x0) * (y1 - y0));
    }
    /// The spread of one pixel against its right neighbour, over a region: the fine contrast that detail adds.
    double FineContrast(int x0, int x1, int y0, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x + 1 < x1; ++x)
                sum += std::abs(At(x, y, 1) - At(x + 1, y, 1));
        // A row of n pixels has n - 1 neighbouring pairs: columns 4 to 60 give 55 differences in
        // each row. The region must therefore be at least two pixels wide.
        return sum / ((x1 - x0 - 1) * (y1 - y0));
    }
};

Toned Tone(const ToningParams& params, Scene& scene, float pixelScale = 1) {
    // The result has one byte for each float of the scene, which is the room that the interleaved
    // target below needs.
    Toned toned{scene.width, std::vector<std::uint8_t>(scene.rgb.size())};
    ToneMap(params, pixelScale, RadianceSamples::Interleaved(scene.width, scene.height, scene.rgb.data()),
            Toned8Samples::Interleaved(scene.width, scene.height, toned.rgb.data()));
    return toned;
}

Scene MakeFlat(int width, int height, float value) {
    return {width, height, std::vector<float>(static_cast<std::size_t>(width) * height * 3, value)};
}

// Returns a copy of the settings with another curve; the caller's settings stay as they were. Each
// point is given as input, output and corner flag, where 1 makes a corner and 0 a smooth point.
// The count is not checked here, so a list must fit the record's sixteen points.
ToningParams WithCurve(ToningParams params, std::initializer_list<std::array<int, 3>> points) {
    params.curvePointCount = static_cast<std::int32_t>(points.size());
    int i = 0;
    for (const auto& [input, output, corner] : points) {
        // The record names the output first and the input second, the reverse of the order in the
        // list. The flag is written for every point, so a corner left from an earlier curve cannot
        // survive at the same place.
        params.curvePoints[i] = {.output = output, .input = input};
        params.isCorner[i++] = static_cast<Lumetra::Boolean>(corner);
    }
    return params;
}

TEST(ToningCurve, FollowsItsPointsAndCorners) {
    const ToningParams base = MakeParams(ToningMethod::LocalAdaptation);
    const struct {
        const char* why;
        ToningParams params;
        float input;
        // Worked out from the straight pieces. Right of the corner at (128, 200) the line runs to
        // (255, 255), so input 191.5 gives 200 + 63.5 x 55/127 = 227.5. On the line through (0,
        // 10) and (200, 110), input 150 gives 10 + 150/2 = 85.
        float expected;
    } cases[] = {
        {"no point is the identity", WithCurve(base, {}), 77, 77},
        {"one point is a constant", WithCurve(base, {{{100, 40, 0}}}), 200, 40},
        {"the default curve is straight", base, 63.5f, 63.5f},
        {"three points on a line give the line", WithCurve(base, {{0, 10, 0}, {100, 60, 0}, {200, 110, 0}}), 150, 85},
        {"beyond the last point is its output", WithCurve(base, {{20, 30, 0}, {200, 220, 0}}), 250, 220},
        {"before the first point is its output", WithCurve(base, {{20, 30, 0}, {200, 220, 0}}), 5, 30},
        // Each side of a corner is a piece of two points, hence straight.
        {"left of a corner", WithCurve(base, {{0, 0, 0}, {128, 200, 1}, {255, 255, 0}}), 64, 100},
        {"right of a corner", WithCurve(base, {{0, 0, 0}, {128, 200, 1}, {255, 255, 0}}), 191.5f, 227.5f},
        {"at a corner", WithCurve(base, {{0, 0, 0}, {128, 200, 1}, {255, 255, 0}}), 128, 200},
        {"a point left of the one before is skipped", WithCurve(base, {{0, 0, 0}, {200, 200, 0}, {100, 50, 0}}), 50,
         50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(ToningCurve{c.params}.Evaluate(c.input), c.expected, 1e-3);
    }
}

TEST(ToningCurve, BendsSmoothlyThroughASmoothPointAndKeepsSixteen) {
    const ToningParams base = MakeParams(ToningMethod::LocalAdaptation);
    const ToningCurve smooth{WithCurve(base, {{0, 0, 0}, {128, 200, 0}, {255, 255, 0}})};
    // The smooth curve rises above the straight line of the corner's left piece, and has one slope at the point.
    EXPECT_GT(smooth.Evaluate(64), 100);
    // Both differences span 0.1 of input, one on each side of the point. With a corner there they
    // would be about 0.156 and 0.043, from slopes of 200/128 and 55/127, far more than 0.001
    // apart.
    const double left = smooth.Evaluate(128) - smooth.Evaluate(127.9f);
    const double right = smooth.Evaluate(128.1f) - smooth.Evaluate(128);
    EXPECT_NEAR(left, right, 1e-3);

    ToningParams many = base;
    // The count claims more points than are filled in. The curve has to stop at the sixteenth,
    // (150, 150), and hold its output from there on, so that input 200 gives 150.
    many.curvePointCount = 40;
    for (int i = 0; i < 16; ++i)
        many.curvePoints[i] = {.output = i * 10, .input = i * 10};
    EXPECT_NEAR(ToningCurve{many}.Evaluate(200), 150, 1e-3);  // the sixteenth point is the last one
}

TEST(ExposureAndGamma, PutsTheKeyAtMiddleGreyAndGivesTheLevelsWorkedOutByHand) {
    // Three tones two stops apart: the middle one is the scene's log-average, whatever the scale of the radiance.
    const struct {
        float exposure;
        float gamma;
        std::array<int, 3> expected8;
    } cases[] = {
        {0, 1, {60, 118, 221}},   // 0.045, 0.18 and 0.72 encoded for the display
        {1, 1, {85, 162, 255}},   // each twice as bright, and 1.44 is white
        {0, 2, {124, 173, 237}},  // the square roots of the encoded levels
        {-20, 1, {0, 0, 0}},
    };
    for (const float scale : {0.001f, 1.0f, 3000.0f}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale << ", exposure " << c.exposure << ", gamma " << c.gamma);
            ToningParams params = MakeParams(ToningMethod::ExposureAndGamma);
            params.exposure = c.exposure;
            params.gamma = c.gamma;
            // A quarter, one and four times the scale multiply to the cube of the scale, so their
            // log-average is the scale itself. Whatever the scale, the middle tone lands on 0.18,
            // and exposure 1 doubles that to 0.36, level 162.
            const float plane[] = {scale / 4, scale, scale * 4};
            std::uint8_t toned8[3] = {};
            std::uint16_t toned16[3] = {};
            ToneMap(params, 1, RadianceSamples::Grey(3, 1, plane), Toned8Samples::Grey(3, 1, toned8));
            ToneMap(params, 1, RadianceSamples::Grey(3, 1, plane), Toned16Samples::Grey(3, 1, toned16));
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(toned8[i], c.expected8[i], 1) << i;
                // White is 32768 in the 16-bit target, not 65535. Dividing by it and multiplying
                // by 255 lets one table of expected levels serve both depths, with a tolerance of
                // one 8-bit level.
                EXPECT_NEAR(toned16[i] / 32768.0 * 255, c.expected8[i], 1) << i;
            }
        }
    }
    // A negative radiance and NaN are black, and do not move the key.
    ToningParams params = MakeParams(ToningMethod::ExposureAndGamma);
    // The only usable sample is 1, so it is its own log-average and must come out at middle grey,
    // level 118. Had either of the other two entered the average, that level would shift or be
    // lost.
    const float plane[] = {-3, std::nanf(""), 1};
    // Filled with 99 beforehand, so that a sample which the mapper fails to write cannot pass for
    // black.
    std::uint8_t toned[3] = {99, 99, 99};
    ToneMap(params, 1, RadianceSamples::Grey(3, 1, plane), Toned8Samples::Grey(3, 1, toned));
    EXPECT_EQ(toned[0], 0);
    EXPECT_EQ(toned[1], 0);
    EXPECT_EQ(toned[2], 118);
}

TEST(HighlightCompression, GivesAnEvenSceneMiddleGreyAndBendsTheBrightestToWhite) {
    Scene flat = MakeFlat(4, 3, 0.5f);
    const Toned toned = Tone(MakeParams(ToningMethod::HighlightCompression), flat);
    for (std::uint8_t level : toned.rgb)
        EXPECT_EQ(level, 118);  // 0.18 encoded for the display is 0.4613

    Scene bright = MakeFlat(4, 1, 0.01f);
    // One pixel is 100000 times as bright as the other three. The checks below want it nearly
    // white while the dim ones still show, so neither end may be given up for the other.
    bright.At(3, 0)[0] = bright.At(3, 0)[1] = bright.At(3, 0)[2] = 1000;
    const Toned compressed = Tone(MakeParams(ToningMethod::HighlightCompression), bright);
    EXPECT_GE(compressed.At(3, 0, 1), 250);
    EXPECT_GT(compressed.At(0, 0, 1), 0);
}

TEST(EqualizeHistogram, SharesTheLevelsOutByThePixelsAtEachTone) {
    // Thirds at 1, 4 and 16: each bin may hold three times the average, and the rest is spread evenly, so the
    // middle tone, at bin 128 of 256, has below it 3/256 + 128 x 247/65536 of the pixels: 0.49414, level 126. The
    // brightest is white before the shoulder, which rolls it off to 0.9: level 243.
    std::vector<float> plane;
    for (float value : {1.0f, 4.0f, 16.0f})
        plane.insert(plane.end(), 100, value);
    // The samples stay in the order of the tones, a hundred of each, so indices 0, 150 and 299
    // below read the dark, the middle and the bright third.
    std::vector<std::uint8_t> toned(plane.size());
    ToneMap(MakeParams(ToningMethod::EqualizeHistogram), 1, RadianceSamples::Grey(300, 1, plane.data()),
            Toned8Samples::Grey(300, 1, toned.data()));
    EXPECT_EQ(toned[0], 0);
    EXPECT_EQ(toned[150], 126);
    // The 0.9 is linear light. Encoded for the display it becomes 0.9547, and 0.9547 x 255 rounds
    // to 243.
    EXPECT_EQ(toned[299], 243);
}

TEST(ToneMap, KeepsAGreySceneGreyAndRefusesMismatchedSizes) {
    Scene scene = MakeFlat(8, 8, 0.1f);
    // The right half is 300 times as bright as the left, so each method has a real range to
    // compress and not just one tone to place.
    scene.Fill(4, 8, 30, 30, 30);
    for (ToningMethod method : {ToningMethod::HighlightCompression, ToningMethod::EqualizeHistogram,
                                ToningMethod::ExposureAndGamma, ToningMethod::LocalAdaptation}) {
        const Toned toned = Tone(MakeParams(method), scene);
        // Equality is exact, without a tolerance: equal channels going in must take the same
        // arithmetic all the way to the rounded level.
        for (std::size_t i = 0; i < toned.rgb.size(); i += 3) {
            EXPECT_EQ(toned.rgb[i], toned.rgb[i + 1]);
            EXPECT_EQ(toned.rgb[i], toned.rgb[i + 2]);
        }
    }
    // Room for 2 x 2 pixels only, 12 bytes, where the 8 x 8 source would need 192. The sizes have
    // to be compared before anything is written.
    std::vector<std::uint8_t> small(3 * 4);
    EXPECT_THROW(
        ToneMap(MakeParams(ToningMethod::LocalAdaptation), 1, RadianceSamples::Interleaved(8, 8, scene.rgb.data()),
                Toned8Samples::Interleaved(2, 2, small.data())),
        Failure);
}

TEST(LocalAdaptation, LeavesBlackBlack) {
    Scene black = MakeFlat(40, 30, 0);
    // Only the right half stays black. The lit left half gives the picture a tone to set its key
    // by, and none of its light may spill into the black, even in the far column.
    black.Fill(0, 20, 0.5f, 0.5f, 0.5f);
    const Toned toned = Tone(MakeParams(ToningMethod::LocalAdaptation), black);
    EXPECT_GT(toned.At(0, 0, 1), 0);
    EXPECT_EQ(toned.At(39, 0, 1), 0);
    // Without a single positive sample there is no logarithm to average. The result must still be
    // 0 everywhere, not a level made from a division by zero or a NaN.
    Scene allBlack = MakeFlat(40, 30, 0);
    for (std::uint8_t level : Tone(MakeParams(ToningMethod::LocalAdaptation), allBlack).rgb)
        EXPECT_EQ(level, 0);
}

TEST(LocalAdaptation, TonesARecordOfSettingsOutOfRangeWithoutFault) {
    Scene scene = MakeFlat(16, 8, 0.2f);
    scene.Fill(8, 16, 90, 20, 5);
    ToningParams params = MakeParams(ToningMethod::LocalAdaptation);
    // Each of these lies outside what a slider can give: contrast is not a number, the radius
    // dwarfs the picture, and the curve asks for outputs of 900 and -40, beyond both ends of the
    // levels.
    params.contrast = std::nanf("");
    params.radius = 1e30f;
    params.saturation = -1e9f;
    params = WithCurve(params, {{0, 0, 0}, {128, 900, 1}, {255, -40, 0}});
    const Toned toned = Tone(params, scene);
    // Tone sets this size itself before toning, so what the run shows is that ToneMap returns with
    // such settings. No particular levels are expected of it.
    EXPECT_EQ(toned.rgb.size(), 16u * 8 * 3);
    // NaN compares false with every number, so a search for the piece of the curve that holds it
    // finds no natural place. The expected answer is 0.
    EXPECT_EQ(ToningCurve{params}.Evaluate(std::nanf("")), 0);
}

TEST(LocalAdaptation, LeavesAnEvenSceneEven) {
    Scene flat = MakeFlat(40, 30, 3.0f);
    const Toned toned = Tone(MakeParams(ToningMethod::LocalAdaptation), flat);
    // With no differences in the scene there is no local contrast to add, so even the pixels at
    // the borders must equal the first one exactly. The bounds below only keep that level
    // somewhere around the middle.
    for (std::uint8_t level : toned.rgb)
        EXPECT_EQ(level, toned.rgb[0]);
    EXPECT_GT(toned.rgb[0], 80);
    EXPECT_LT(toned.rgb[0], 180);
}

TEST(LocalAdaptation, CastsNoHaloBesideAStrongEdge) {
    Scene scene = MakeFlat(200, 20, 0.01f);
    scene.Fill(100, 200, 50, 50, 50);  // twelve stops brighter
    // From a few pixels up to the full width of the picture, so that the surroundings of a pixel
    // lie wholly on its own side of the edge or reach far across it.
    for (float radius : {4.0f, 30.0f, 200.0f}) {
        SCOPED_TRACE(radius);
        ToningParams params = MakeParams(ToningMethod::LocalAdaptation);
        params.radius = radius;
        // Raised detail would enlarge any halo, which makes the tolerance of two levels below a
        // stricter check.
        params.detail = 100;
        const Toned toned = Tone(params, scene);
        // The two references are the columns farthest from the edge at 100, read in the middle
        // row. Columns 98 to 101, two on each side of the edge, are left out of the comparison.
        const int dark = toned.At(0, 10, 1);
        const int bright = toned.At(199, 10, 1);
        EXPECT_GT(bright - dark, 100);
        for (int x = 0; x < 98; ++x)
            EXPECT_NEAR(toned.At(x, 10, 1), dark, 2) << x;
        for (int x = 102; x < 200; ++x)
            EXPECT_NEAR(toned.At(x, 10, 1), bright, 2) << x;
    }
}

/// A scene of twelve stops: a dark room with a textured wall and a bright window with a textured sky, and two
/// coloured patches in the middle tones, one muted and one vivid. Wall and sky also have a wave 32 pixels long.
Scene MakeRoomWithWindow(int width = 128, int height = 96) {
    Scene scene = MakeFlat(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At 128 x 96 the window covers columns 80 to 127 and rows 0 to 59. The regions that
            // the tests measure are written for this size and have to move if these fractions
            // change.
            const bool window = x >= width * 5 / 8 && y < height * 5 / 8;
            const float texture = 1 + 0.3f * static_cast<float>(std::sin(x * 1.3) * std::cos(y * 0.9));
            const float gradient = 1 + static_cast<float>(y) / height;
            const float wave = 1 + 0.35f * static_cast<float>(std::sin(2 * std::numbers::pi * x / 32));
            // The base values are 2000 to 1, eleven stops, and the three factors widen that:
            // texture runs from 0.7 to 1.3, the gradient from 1 to nearly 2 down the picture, and
            // the wave from 0.65 to 1.35.
            const float value = (window ? 40.0f : 0.02f) * texture * gradient * wave;
            float* p = scene.At(x, y);
            p[0] = p[1] = p[2] = value;
        }
    // The patches replace wall already drawn, so they must come after the loop above. At 128 x 96
    // they take rows 72 to 83, the muted one in columns 16 to 31 and the vivid one 32 further
    // right, in columns 48 to 63.
    for (int y = height * 3 / 4; y < height * 7 / 8; ++y)
        for (int x = width / 8; x < width / 4; ++x) {
            float* muted = scene.At(x, y);
            muted[0] = 0.5f, muted[1] = 0.4f, muted[2] = 0.35f;
            float* vivid = scene.At(x + width / 4, y);
            vivid[0] = 0.6f, vivid[1] = 0.08f, vivid[2] = 0.05f;
        }
    return scene;
}

TEST(LocalAdaptation, GivesTheSameResultWhateverWasTonedBefore) {
    Scene room = MakeRoomWithWindow();
    const ToningParams params = MakeParams(ToningMethod::LocalAdaptation);
    const Toned first = Tone(params, room);
    // The working planes of the one before, of the same size and of another.
    Scene bright = MakeFlat(room.width, room.height, 500.0f);
    // The result is dropped on purpose: the call is made for what it may leave behind in planes
    // that are kept between calls.
    Tone(params, bright);
    Scene small = MakeFlat(room.width / 2, room.height, 0.001f);
    Tone(params, small);
    Tone(params, bright);
    // Compared byte for byte. A value left from the bright or the small picture would show here as
    // a changed level.
    EXPECT_EQ(Tone(params, room).rgb, first.rgb);
}

// The rows are toned several pixels at a time and the rest one by one: a writer's piece of rows, which begins
// elsewhere, must still give each pixel the levels that the whole picture gives it.
TEST(PreparedToning, TonesEachPixelAsTheWholePictureDoesWhereverItsRowsBegin) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Black, dim, deep and bright colours, one beyond the shoulder, a pure primary, and damaged samples.
    const std::array<std::array<float, 3>, 11> colours{{{0, 0, 0},
                                                        {0.02f, 0.02f, 0.02f},
                                                        {0.2f, 0.1f, 0.05f},
                                                        {8, 0.5f, 0.1f},
                                                        {50, 60, 40},
                                                        {0.3f, 0, 0},
                                                        {kNaN, 0.2f, 0.1f},
                                                        {kInfinity, 1, 1},
                                                        {-1, 0.5f, 0.5f},
                                                        {0.001f, 0.002f, 0.5f},
                                                        {3, 3, 3}}};
    // Neither 5 nor the 35 pixels in all divide by 2, 4 or 8, so groups of such a size leave a
    // rest to be toned singly.
    constexpr int kWidth = 5;
    constexpr int kHeight = 7;
    Scene scene = MakeFlat(kWidth, kHeight, 0);
    std::vector<float> grey(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // Eleven colours over rows of five shift one column at each repeat: the first stands at
        // column 0 of row 0, then at column 1 of row 2 and column 2 of row 4. The same colour is
        // thus met at different places in a group.
        std::ranges::copy(colours[i % colours.size()], scene.At(i % kWidth, i / kWidth));
        // Takes the green sample. The NaN, the infinity and the negative value are all in red, so
        // the grey plane holds ordinary numbers only.
        grey[i] = colours[i % colours.size()][1];
    }
    ToningParams plain = MakeParams(ToningMethod::LocalAdaptation);
    plain.radius = 2;
    plain.smoothsEdges = true;
    // The curve starts at 10 and ends at 250, so even black passes through it to another level,
    // and it has a corner at 100. Saturation and vibrance pull in opposite directions, so neither
    // step is idle.
    ToningParams adjusted = WithCurve(plain, {{0, 10, 0}, {100, 140, 1}, {255, 250, 0}});
    adjusted.saturation = 30;
    adjusted.vibrance = -40;
    const struct {
        const char* why;
        ToningParams params;
        bool isGrey;
        CameraColour camera;
    } cases[] = {
        {"local adaptation", plain, false, {}},
        {"adjusted colours and a curve", adjusted, false, {}},
        {"grey source", adjusted, true, {}},
        {"highlight compression", MakeParams(ToningMethod::HighlightCompression), false, {}},
        // A fitted response that bends, and falls at its top.
        {"the camera's colour", adjusted, false, CameraColour::FromResponse(std::vector{0.0f, 0.0f, 4.0f, -3.0f})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const RadianceSamples source = c.isGrey ? RadianceSamples::Grey(kWidth, kHeight, grey.data())
                                                : RadianceSamples::Interleaved(kWidth, kHeight, scene.rgb.data());
        // Prepared once from the whole source, then used for every piece below. The same object
        // serves colour and grey targets of both depths, since toning rows does not change it.
        const PreparedToning toning{c.params, 1, source, c.camera};
        std::vector<std::uint16_t> whole(kWidth * kHeight * 3);
        std::vector<std::uint16_t> byRows(whole.size());
        std::vector<std::uint8_t> wholeGrey(kWidth * kHeight);
        std::vector<std::uint8_t> greyByRows(wholeGrey.size());
        toning.ToneRows(0, kHeight, Toned16Samples::Interleaved(kWidth, kHeight, whole.data()));
        toning.ToneRows(0, kHeight, Toned8Samples::Grey(kWidth, kHeight, wholeGrey.data()));
        for (int y = 0; y < kHeight; ++y) {
            // The row numbers refer to the whole picture, while the target passed along is cut
            // down to just those rows. Both have to name the same range, or a row would land in
            // the wrong place.
            toning.ToneRows(y, y + 1, Toned16Samples::Interleaved(kWidth, kHeight, byRows.data()).GetRows(y, y + 1));
            toning.ToneRows(y, y + 1, Toned8Samples::Grey(kWidth, kHeight, greyByRows.data()).GetRows(y, y + 1));
        }
        // The 16-bit levels make this the finer of the two checks: a difference far too small to
        // move an 8-bit level still fails it.
        EXPECT_EQ(byRows, whole);
        EXPECT_EQ(greyByRows, wholeGrey);
    }
}

// Mean red less mean blue, in display levels. It suits the two patches of the room, where red is
// the strongest channel and blue the weakest, and it is 0 for grey.
double Colourfulness(const Toned& toned, int x0, int x1, int y0, int y1) {
    return toned.Mean(x0, x1, y0, y1, 0) - toned.Mean(x0, x1, y0, y1, 2);
}

TEST(LocalAdaptation, EachSettingMovesThePictureAsItsLabelSays) {
    Scene scene = MakeRoomWithWindow();
    const ToningParams base = MakeParams(ToningMethod::LocalAdaptation);
    // Regions of the 128 x 96 scene.
    const auto wall = [](const Toned& t) { return t.Mean(4, 60, 4, 60); };
    // Stays four pixels clear of the window's edges at column 80 and row 60, so that no wall pixel
    // enters the mean.
    const auto sky = [](const Toned& t) { return t.Mean(84, 124, 4, 56); };
    const auto wallTexture = [](const Toned& t) { return t.FineContrast(4, 60, 4, 60); };
    const auto skyTexture = [](const Toned& t) { return t.FineContrast(84, 124, 4, 56); };
    // The wave's crests and troughs in the sky, which is compressed the most.
    const auto wave = [](const Toned& t) {
        // The wave has a crest at column 104, a quarter past three periods of 32, and troughs at
        // 88 and 120. Counting the crest twice against one trough on each side cancels a steady
        // drift of brightness from left to right.
        return 2 * t.Mean(104, 105, 4, 56) - t.Mean(88, 89, 4, 56) - t.Mean(120, 121, 4, 56);
    };
    const auto range = [&](const Toned& t) { return sky(t) - wall(t); };
    const auto muted = [](const Toned& t) { return Colourfulness(t, 17, 31, 73, 83); };
    const auto vivid = [](const Toned& t) { return Colourfulness(t, 49, 63, 73, 83); };
    const auto mid = [](const Toned& t) { return t.Mean(17, 31, 73, 83); };
    using Measure = std::function<double(const Toned&)>;
    const struct {
        const char* why;
        // Alters a copy of the neutral settings. In this method the setting labelled gamma is the
        // contrast field and the one labelled strength is threshold, which is why those cases do
        // not touch the gamma field.
        std::function<void(ToningParams&)> change;
        Measure measure;
        bool rises;
    } cases[] = {
        {"exposure brightens the whole picture", [](auto& p) { p.localExposure = 1; }, mid, true},
        {"exposure darkens it when lowered", [](auto& p) { p.localExposure = -1; }, wall, false},
        {"a higher gamma narrows shadows against highlights", [](auto& p) { p.contrast = 2; }, range, false},
        {"a lower gamma widens them", [](auto& p) { p.contrast = 0.6f; }, range, true},
        {"strength compresses the glow's tones", [](auto& p) { p.threshold = 2; }, range, false},
        {"detail raises the texture", [](auto& p) { p.detail = 150; }, skyTexture, true},
        {"negative detail flattens it", [](auto& p) { p.detail = -80; }, wallTexture, false},
        {"shadow lifts the dark wall", [](auto& p) { p.shadow = 80; }, wall, true},
        {"shadow leaves the sky nearly alone", [](auto& p) { p.shadow = 80; },
         [&](const Toned& t) { return wall(t) - sky(t); }, true},
        {"highlight brightens the sky", [](auto& p) { p.highlights = 60; }, sky, true},
        {"negative highlight darkens it", [](auto& p) { p.highlights = -60; }, sky, false},
        {"saturation raises colour", [](auto& p) { p.saturation = 60; }, vivid, true},
        {"negative saturation lowers it", [](auto& p) { p.saturation = -60; }, muted, false},
        {"vibrance raises a muted colour more than a vivid one", [](auto& p) { p.vibrance = 80; },
         [&](const Toned& t) { return 100 * muted(t) / std::max(vivid(t), 1.0); }, true},
        {"raising the curve's middle brightens middle tones",
         [](auto& p) {
             // WithCurve hands back a changed copy, so the result has to be assigned for the case
             // to have any effect.
             p = WithCurve(p, {{0, 0, 0}, {128, 170, 0}, {255, 255, 0}});
         },
         mid, true},
        {"a larger radius spreads the local contrast over larger features", [](auto& p) { p.radius = 40; }, wave, true},
    };
    const Toned before = Tone(base, scene);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts again from the neutral settings, so no case inherits the change of the one before
        // and all share the same picture to compare with.
        ToningParams params = base;
        c.change(params);
        const Toned after = Tone(params, scene);
        const double was = c.measure(before);
        const double is = c.measure(after);
        // A change has to clear 2 percent and half a level, which keeps rounding from passing as
        // an effect: a measure of 50 must rise above 51.5 or fall below 48.5.
        if (c.rises)
            EXPECT_GT(is, was * 1.02 + 0.5);
        else
            EXPECT_LT(is, was * 0.98 - 0.5);
    }
}

TEST(LocalAdaptation, EdgeSmoothnessBoostsDetailWithoutItsPixelNoise) {
    Scene scene = MakeRoomWithWindow();
    // Noise of one pixel on the wall, on top of the texture.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float* p = scene.At(x, y);
            // A fixed pattern of five strengths from -0.08 to 0.08. One step to the right moves it
            // by two steps up or three down, so direct neighbours always differ, by 0.08 or 0.12
            // of the wall's value.
            const float noise = ((x * 7 + y * 13) % 5 - 2) * 0.04f;
            p[0] = p[1] = p[2] = p[0] * (1 + noise);
        }
    ToningParams params = MakeParams(ToningMethod::LocalAdaptation);
    params.detail = 200;
    const Toned plain = Tone(params, scene);
    params.smoothsEdges = 1;
    const Toned smoothed = Tone(params, scene);
    params.detail = 0;
    params.smoothsEdges = 0;
    const Toned unboosted = Tone(params, scene);
    // Two bounds hold the setting in place: smoothing must remove at least a fifth of the boosted
    // pixel contrast, yet leave more than the picture without any boost has. Switching detail off
    // altogether would meet the first and fail the second.
    EXPECT_LT(smoothed.FineContrast(4, 60, 4, 60), plain.FineContrast(4, 60, 4, 60) * 0.8);
    EXPECT_GT(smoothed.FineContrast(4, 60, 4, 60), unboosted.FineContrast(4, 60, 4, 60));
}

TEST(LocalAdaptation, ThePreviewAtItsScaledRadiusLooksLikeTheReducedResult) {
    constexpr int kFactor = 4;
    // Six stops from left to right, with texture some 20 pixels across, which the reduced copy still shows.
    Scene full = MakeFlat(256, 192, 0);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            const double texture =
                1 + 0.4 * std::sin(2 * std::numbers::pi * x / 24) * std::sin(2 * std::numbers::pi * y / 20);
            float* p = full.At(x, y);
            p[0] = p[1] = p[2] = static_cast<float>(0.05 * std::exp2(6.0 * x / 256) * texture);
        }
    Scene reduced = MakeFlat(64, 48, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c) {
                float sum = 0;
                for (int dy = 0; dy < kFactor; ++dy)
                    for (int dx = 0; dx < kFactor; ++dx)
                        sum += full.At(x * kFactor + dx, y * kFactor + dy)[c];
                // The reduced scene averages blocks of 4 x 4 in radiance, before toning. The full
                // result is averaged over the same blocks further down, but in display levels
                // after toning, so the two agree closely and not exactly.
                reduced.At(x, y)[c] = sum / (kFactor * kFactor);
            }
    // The preview reduces the record's radius by its factor, and the mapper learns the factor as the pixel scale.
    for (const bool boostsDetail : {false, true}) {
        SCOPED_TRACE(boostsDetail ? "edge smoothness and detail" : "plain");
        // Made anew in each round, because the radius is divided further down and would otherwise
        // shrink again the second time.
        ToningParams params = MakeParams(ToningMethod::LocalAdaptation);
        params.radius = 40;
        params.detail = boostsDetail ? 200 : 0;
        params.smoothsEdges = boostsDetail;
        const Toned fullToned = Tone(params, full);
        // Must follow the toning of the full picture, which uses 40. The reduced one gets 10 of
        // its own pixels, which cover the same part of the scene, and a pixel scale of 0.25.
        params.radius /= kFactor;
        const Toned preview = Tone(params, reduced, 1.0f / kFactor);
        double difference = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                double sum = 0;
                for (int dy = 0; dy < kFactor; ++dy)
                    for (int dx = 0; dx < kFactor; ++dx)
                        sum += fullToned.At(x * kFactor + dx, y * kFactor + dy, 1);
                difference += std::abs(sum / (kFactor * kFactor) - preview.At(x, y, 1));
            }
        // The mean over the 64 x 48 blocks has to stay under three levels of 255; a single block
        // may differ by more.
        EXPECT_LT(difference / (64 * 48), 3.0);
    }
}

/// An interior of fourteen stops at the arbitrary scale of a merge: a textured wall, a corner in deep shadow, a grey
/// card and a white card, a row of coloured patches and a bright, bluish window. Each region is an even tone on which
/// the figures are read.
struct Interior {
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 128;
    struct Region {
        const char* name;
        // Columns x0 to x1 - 1 and rows y0 to y1 - 1, as in the measuring functions of Toned.
        int x0, x1, y0, y1;
        std::array<float, 3> rgb;
    };
    // By rising luminance, the wall's and the window's before their texture.
    static constexpr float kScale = 0.004f;
    static constexpr Region kShadow{"deep shadow", 0, 48, 100, 128, {0.03f, 0.03f, 0.03f}};
    // Only the piece of wall that is measured. The constructor gives the wall's colour to
    // everything outside the window, and this rectangle is chosen clear of the cards and patches.
    static constexpr Region kWall{"wall", 84, 112, 84, 124, {1, 1, 1}};
    static constexpr Region kGreyCard{"grey card", 16, 40, 16, 40, {3.6f, 3.6f, 3.6f}};
    static constexpr Region kWhiteCard{"white card", 48, 72, 16, 40, {18, 18, 18}};
    static constexpr Region kWindow{"window", 124, 184, 8, 72, {720, 800, 1000}};
    static constexpr Region kPatches[] = {
        {"red", 16, 28, 56, 80, {6, 1.2f, 1}},     {"green", 28, 40, 56, 80, {1.5f, 4, 1.2f}},
        {"blue", 40, 52, 56, 80, {1.2f, 1.8f, 7}}, {"yellow", 52, 64, 56, 80, {4.5f, 4, 0.8f}},
        {"cyan", 64, 76, 56, 80, {1, 3.4f, 4.4f}}, {"magenta", 76, 88, 56, 80, {4.4f, 1.4f, 4.4f}},
    };

    Scene scene = MakeFlat(kWidth, kHeight, 0);

    Interior() {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inWindow = Inside(kWindow, x, y);
                const float texture = 1 + 0.15f * static_cast<float>(std::sin(x * 1.3) * std::cos(y * 0.9));
                // Each pixel is window or wall at first. Both carry the texture of up to 15
                // percent either way, which the cards, the patches and the shadow do not.
                const Region& region = inWindow ? kWindow : kWall;
                for (int c = 0; c < 3; ++c)
                    scene.At(x, y)[c] = region.rgb[c] * kScale * texture;
            }
        // Painted over the finished wall, so this has to come after the loop. The wall and the
        // window are left out, since painting them would wipe out their texture.
        for (const Region& region : {kShadow, kGreyCard, kWhiteCard})
            Paint(region);
        for (const Region& region : kPatches)
            Paint(region);
    }

    static bool Inside(const Region& region, int x, int y) {
        return x >= region.x0 && x < region.x1 && y >= region.y0 && y < region.y1;
    }
    void Paint(const Region& region) {
        for (int y = region.y0; y < region.y1; ++y)
            for (int x = region.x0; x < region.x1; ++x)
                for (int c = 0; c < 3; ++c)
                    scene.At(x, y)[c] = region.rgb[c] * kScale;
    }
};

// The inverse of the display's sRGB encoding, from a level of 0 to 255 to light of 0 to 1. The
// straight part near black covers levels 0 to 10; level 118 goes through the power and gives about
// 0.18.
double DecodeLevel(double level) {
    const double encoded = level / 255;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

/// The mean display-linear channel of a region, inset by two pixels from its edges.
double MeanLinear(const Toned& toned, const Interior::Region& region, int c) {
    double sum = 0;
    int count = 0;
    for (int y = region.y0 + 2; y < region.y1 - 2; ++y)
        for (int x = region.x0 + 2; x < region.x1 - 2; ++x, ++count)
            sum += DecodeLevel(toned.At(x, y, c));
    // A region needs more than four pixels each way, or the inset leaves none and this divides 0
    // by 0. The narrowest one used here is 6 wide and keeps 2 columns.
    return sum / count;
}

double MeanLuminance(const Toned& toned, const Interior::Region& region) {
    // Weighting the channel means gives the same result as averaging each pixel's luminance,
    // because the values are linear light. The weights add up to 1, so a neutral region's
    // luminance equals its channels.
    return 0.2126 * MeanLinear(toned, region, 0) + 0.7152 * MeanLinear(toned, region, 1) +
           0.0722 * MeanLinear(toned, region, 2);
}

/// The regions of the interior by rising luminance in the scene.
std::vector<Interior::Region> GetRegionsByLuminance() {
    std::vector<Interior::Region> regions{Interior::kShadow, Interior::kWall, Interior::kGreyCard, Interior::kWhiteCard,
                                          Interior::kWindow};
    regions.insert(regions.end(), std::begin(Interior::kPatches), std::end(Interior::kPatches));
    std::ranges::sort(regions, {},
                      [](const Interior::Region& r) { return GetLuminance(r.rgb[0], r.rgb[1], r.rgb[2]); });
    return regions;
}

/// A region half a stop or more brighter in the scene never comes out darker; two may meet only where both are
/// crushed or rolled off.
void ExpectTonesInOrder(const Toned& toned) {
    const std::vector<Interior::Region> regions = GetRegionsByLuminance();
    const auto sceneLuminance = [](const Interior::Region& r) { return GetLuminance(r.rgb[0], r.rgb[1], r.rgb[2]); };
    for (std::size_t k = 0; k < regions.size(); ++k)
        for (std::size_t j = k + 1; j < regions.size(); ++j) {
            // The list is sorted, so the later region is never the dimmer one, and pairs less than
            // a factor of 1.41 apart are passed over. Against the grey card at 3.6, only regions
            // from about 5.1 upwards must come out brighter.
            if (sceneLuminance(regions[j]) < sceneLuminance(regions[k]) * std::numbers::sqrt2) continue;
            const double dimmer = MeanLuminance(toned, regions[k]);
            const double brighter = MeanLuminance(toned, regions[j]);
            // In display levels the limits are about 10 and 237. Both regions have to lie beyond
            // the same limit for the pair to be excused.
            const bool bothAtAnEnd = (dimmer < 0.003 && brighter < 0.003) || (dimmer > 0.85 && brighter > 0.85);
            if (!bothAtAnEnd) {
                EXPECT_GT(brighter, dimmer) << regions[j].name << " against " << regions[k].name;
            }
        }
}

TEST(ToneMap, GivesEveryMethodAtItsDefaultsTrueBlacksUnclippedWhitesAndNoCast) {
    Interior interior;
    for (const ToningMethod method :
         {ToningMethod::HighlightCompression, ToningMethod::EqualizeHistogram, ToningMethod::LocalAdaptation}) {
        SCOPED_TRACE(static_cast<int>(method));
        const Toned toned = Tone(MakeParams(method), interior.scene);
        // The darkest half percent of the pixels at or below level 10, and no pixel at 255 in any channel: nothing
        // in the scene is clipped.
        std::vector<int> darkness;
        int white = 0;
        for (std::size_t i = 0; i < toned.rgb.size(); i += 3) {
            // The strongest channel stands for the pixel: it counts as dark only if all three are
            // low, and as white as soon as one reaches 255.
            darkness.push_back(std::max({toned.rgb[i], toned.rgb[i + 1], toned.rgb[i + 2]}));
            white += darkness.back() == 255;
        }
        // Of the 24576 pixels this puts the value at sorted position 122 in its place without
        // sorting the rest. It reorders the list, which no longer matches the picture afterwards.
        std::ranges::nth_element(darkness, darkness.begin() + static_cast<std::ptrdiff_t>(darkness.size() / 200));
        EXPECT_LE(darkness[darkness.size() / 200], 10);
        // The limit comes to 24 pixels of the 24576.
        EXPECT_LE(white, static_cast<int>(darkness.size() / 1000));
        // The white card and the window stay apart and below white: the brightest tones roll off.
        EXPECT_GT(MeanLuminance(toned, Interior::kWindow), MeanLuminance(toned, Interior::kWhiteCard) * 1.1);
        // Blue is the window's strongest channel, 1000 against 720 and 800, and so the first to
        // reach white. The limit of 0.99 is about level 254.
        EXPECT_LT(MeanLinear(toned, Interior::kWindow, 2), 0.99);
        // Neutral surfaces stay neutral.
        for (const Interior::Region& card : {Interior::kGreyCard, Interior::kWhiteCard}) {
            EXPECT_NEAR(MeanLinear(toned, card, 0), MeanLinear(toned, card, 1), 0.004) << card.name;
            EXPECT_NEAR(MeanLinear(toned, card, 2), MeanLinear(toned, card, 1), 0.004) << card.name;
        }
        ExpectTonesInOrder(toned);
    }
}

TEST(LocalAdaptation, KeepsTheSceneColoursAndFollowsOneCurveAcrossTheWindowsEdge) {
    Interior interior;
    const Toned toned = Tone(MakeParams(ToningMethod::LocalAdaptation), interior.scene);
    // Each patch's saturation, (most - least) / most in linear light, about as the scene has it.
    for (const Interior::Region& patch : Interior::kPatches) {
        const auto [least, most] = std::ranges::minmax(patch.rgb);
        // The scale of the interior cancels out in this ratio. The red patch, 6 to 1, has (6 - 1)
        // / 6 = 0.83, and the toned value may differ from the scene's by 15 percent of it.
        const double scene = (most - least) / most;
        std::array<double, 3> linear{};
        for (int c = 0; c < 3; ++c)
            linear[c] = MeanLinear(toned, patch, c);
        const auto [leastOut, mostOut] = std::ranges::minmax(linear);
        EXPECT_NEAR((mostOut - leastOut) / mostOut / scene, 1, 0.15) << patch.name;
    }
    // The wall beside the window, where a halo would brighten or darken it, is the wall far from it, to a tenth of
    // a stop.
    const Interior::Region beside{"beside the window", 116, 122, 12, 68, {}};
    // Both strips share the rows alongside the window, so only the distance from it differs. After
    // the inset the near one keeps columns 118 and 119, a few pixels short of the window at 124.
    // Their colours stay empty because measuring reads the rectangle alone.
    const Interior::Region distant{"far from the window", 90, 110, 12, 68, {}};
    EXPECT_NEAR(std::log2(MeanLuminance(toned, beside) / MeanLuminance(toned, distant)), 0, 0.1);
}

TEST(LocalAdaptation, KeepsTheOrderOfTonesAtBothEndsOfEverySlider) {
    Interior interior;
    const struct {
        const char* name;
        // A pointer to the member, which lets one loop set any of the settings. The names are the
        // labels, and strength and gamma stand for the threshold and contrast fields.
        float ToningParams::*field;
        float least;
        float most;
    } sliders[] = {
        {"radius", &ToningParams::radius, 1, 500},
        {"strength", &ToningParams::threshold, 0.1f, 4},
        {"gamma", &ToningParams::contrast, 0.01f, 9.99f},
        {"exposure", &ToningParams::localExposure, -5, 5},
        {"detail", &ToningParams::detail, -100, 300},
        {"shadow", &ToningParams::shadow, -100, 100},
        {"highlight", &ToningParams::highlights, -100, 100},
        {"vibrance", &ToningParams::vibrance, -100, 100},
        {"saturation", &ToningParams::saturation, -100, 100},
    };
    for (const auto& slider : sliders) {
        for (const float value : {slider.least, slider.most}) {
            SCOPED_TRACE(testing::Message() << slider.name << " " << value);
            // One slider at a time goes to its end while the others stay neutral, which makes 18
            // tonings in all. Combinations of extremes are not covered.
            ToningParams params = MakeParams(ToningMethod::LocalAdaptation);
            params.*slider.field = value;
            ExpectTonesInOrder(Tone(params, interior.scene));
        }
    }
}

// The same ratio as the scene's own saturation, taken from the toned picture in linear light: 0
// for grey, 1 when a channel is empty. The patch must not be wholly black, or this divides 0 by 0.
double GetSaturation(const Toned& toned, const Interior::Region& patch) {
    std::array<double, 3> linear{};
    for (int c = 0; c < 3; ++c)
        linear[c] = MeanLinear(toned, patch, c);
    const auto [least, most] = std::ranges::minmax(linear);
    return (most - least) / most;
}

TEST(BuiltInPresets, EachLooksLikeItsName) {
    Interior interior;
    // The distance in stops between the white card and the deep shadow, which is log2(18 / 0.03),
    // about 9.2, in the scene itself. The shadow has to come out above 0 for the figure to be
    // finite.
    const auto contrast = [](const Toned& t) {
        return std::log2(MeanLuminance(t, Interior::kWhiteCard) / MeanLuminance(t, Interior::kShadow));
    };
    const auto colour = [](const Toned& t) { return GetSaturation(t, Interior::kPatches[0]); };
    const auto texture = [](const Toned& t) { return t.FineContrast(84, 112, 84, 124); };
    const auto shadows = [](const Toned& t) { return MeanLuminance(t, Interior::kShadow); };
    using Measure = std::function<double(const Toned&)>;
    const struct {
        const char* name;
        Measure measure;
        bool rises;
    } cases[] = {
        {"Soft Light", contrast, false},   {"Soft Light", shadows, true}, {"Vivid", colour, true},
        {"High Contrast", contrast, true}, {"Monochrome", colour, false}, {"Dramatic", texture, true},
        {"Dramatic", shadows, true},
    };
    const ToningParams natural = MakeParams(ToningMethod::LocalAdaptation);
    const Toned before = Tone(natural, interior.scene);
    const std::vector<std::string> names = GetBuiltInPresetNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToningParams params = natural;
        // A preset is addressed by its position in the list of names, so the name is looked up
        // first and the cases do not depend on the order of the list.
        ApplyBuiltInPreset(static_cast<int>(std::ranges::find(names, c.name) - names.begin()), params);
        const Toned after = Tone(params, interior.scene);
        if (c.rises) {
            // The measure must move by a tenth of its neutral value: 0.80 would have to pass 0.88
            // or drop below 0.72.
            EXPECT_GT(c.measure(after), c.measure(before) * 1.1);
        } else {
            EXPECT_LT(c.measure(after), c.measure(before) * 0.9);
        }
        ExpectTonesInOrder(after);
    }
    ToningParams grey = natural;
    ApplyBuiltInPreset(static_cast<int>(std::ranges::find(names, "Monochrome") - names.begin()), grey);
    // Stricter than the case in the table, which a drop of a little over a tenth would satisfy:
    // here the red patch has to lose practically all of its colour.
    EXPECT_LT(colour(Tone(grey, interior.scene)), 0.01);
}

}  // namespace
}  // namespace StandIn
