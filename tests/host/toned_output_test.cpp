/*
 * Checks the way from toning settings to a written file, from single functions up to the host run
 * as a process. The first tests feed ReadToningParams and GetOutputPath with small inputs. The
 * next one tones a rendered scene twice, once as a whole and once row by row while it is written,
 * and wants the same bytes from both before it decodes them. The last writes two photographs with
 * EncodeTiff into a temporary folder, runs the host there and reads back the file that it names.
 */
#include "host/program/toned_output.h"

#include "core/host_interface/command_keys.h"
#include "host/images/decoder.h"
#include "host/images/float_map.h"
#include "host/images/picture.h"
#include "host/sample/sample_scene.h"
#include "host/system/com.h"
#include "host/system/text.h"
#include "tests/host/host_process.h"
#include "tests/host/tiff_builder.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

TEST(TonedOutput, ReadsTheToningOfTheResultsOverTheDefaults) {
    Descriptor exposureAndGamma;
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Method), 1);
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Exposure), 1.5);
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Gamma), 2.0);
    // Detail is no setting of method 1, so the 99 must be passed over and leave 0 in the
    // parameters.
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Detail), 99.0);
    Lumetra::ToningParams params = ReadToningParams(exposureAndGamma, 300, 200);
    EXPECT_EQ(params.method, Lumetra::ToningMethod::ExposureAndGamma);
    EXPECT_EQ(params.exposure, 1.5f);
    EXPECT_EQ(params.gamma, 2.0f);
    EXPECT_EQ(params.detail, 0);

    Descriptor point;
    point.Put(Lumetra::kKey_PointInput, 128.0);
    // Beyond the range of levels on purpose: 300 has to arrive as 255.
    point.Put(Lumetra::kKey_PointOutput, 300.0);
    point.Put(Lumetra::kKey_PointIsCorner, true);
    Descriptor curve;
    // The curve is nested: a list of point objects lies in the curve's descriptor, which goes into
    // the results as an object of its own.
    curve.Put(Lumetra::kKey_CurvePoints, List{Object{Lumetra::kClass_CurvePoint, point}});
    Descriptor local;
    local.Put(GetKeyOfName(Lumetra::kKeyName_Method), 3);
    local.Put(GetKeyOfName(Lumetra::kKeyName_Radius), 12.0);
    local.Put(GetKeyOfName(Lumetra::kKeyName_Shadow), -20.0);
    local.Put(GetKeyOfName(Lumetra::kKeyName_Smooth), false);
    local.Put(GetKeyOfName(Lumetra::kKeyName_Curve), Object{Lumetra::kClass_Curve, curve});
    params = ReadToningParams(local, 300, 200);
    EXPECT_EQ(params.method, Lumetra::ToningMethod::LocalAdaptation);
    EXPECT_EQ(params.radius, 12);
    EXPECT_EQ(params.shadow, -20);
    EXPECT_FALSE(params.smoothsEdges);
    // The single point read takes the place of the two default ones. The check is fatal because
    // the lines after it read that point.
    ASSERT_EQ(params.curvePointCount, 1);
    EXPECT_EQ(params.curvePoints[0].input, 128);
    EXPECT_EQ(params.curvePoints[0].output, 255);
    EXPECT_TRUE(params.isCorner[0]);

    // With an empty descriptor nothing but the defaults is left: local adaptation and a curve of
    // two points.
    params = ReadToningParams({}, 300, 200);
    EXPECT_EQ(params.method, Lumetra::ToningMethod::LocalAdaptation);
    EXPECT_EQ(params.curvePointCount, 2);
}

// Depth 32 turns any of these extensions into .pfm, while at 8 or 16 bits a .pfm in either case
// becomes .png and other names stay. The dots in "a.b" and "dir.v2" must not be taken for the
// start of an extension, with either kind of slash.
TEST(TonedOutput, ChoosesTheFileByTheDepth) {
    const struct {
        const char* requested;
        int depth;
        const char* written;
    } cases[] = {
        {"x.png", 16, "x.png"}, {"x.tif", 8, "x.tif"},  {"a.b\\x.png", 32, "a.b\\x.pfm"},
        {"x.PFM", 8, "x.png"},  {"x.pfm", 32, "x.pfm"}, {"dir.v2/x.tiff", 32, "dir.v2/x.pfm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetOutputPath(c.requested, c.depth), c.written) << c.requested << " " << c.depth;
    }
}

TEST(TonedOutput, WritesRowsTonedAsTheyAreWrittenAsTheWholeToningWouldBe) {
    using enum Lumetra::ToningMethod;
    using enum ImageFileKind;
    // The larger size takes two or three pieces in each file. Saturation and the curve move local adaptation only.
    const struct {
        Lumetra::ToningMethod method;
        bool isGrey;
        int width;
        int height;
    } cases[] = {
        {ExposureAndGamma, false, 37, 23},    {ExposureAndGamma, true, 1201, 401},
        {HighlightCompression, true, 37, 23}, {HighlightCompression, false, 1201, 401},
        {EqualizeHistogram, false, 37, 23},   {EqualizeHistogram, true, 1201, 401},
        {LocalAdaptation, true, 37, 23},      {LocalAdaptation, false, 1201, 401},
    };
    const OleScope ole;
    for (const auto& c : cases) {
        const FloatMap scene = RenderSampleScene(c.width, c.height);
        std::vector<float> grey(scene.pixels.size());
        // The grey case takes the scene's green channel as its only one. Both buffers live until
        // the end of the case, past the last use of the samples made from their pointers.
        std::ranges::transform(scene.pixels, grey.begin(), [](const Radiance& rgb) { return rgb[1]; });
        const RadianceSamples radiance =
            c.isGrey ? RadianceSamples::Grey(c.width, c.height, grey.data())
                     : RadianceSamples::Interleaved(c.width, c.height, scene.pixels.front().data());
        Lumetra::ToningParams params = ReadToningParams({}, c.width, c.height);
        params.method = c.method;
        params.saturation = 20;
        // The defaults have two points, so the count rises to 3 along with the new ones. Point 0
        // stays as it was read, and 100 to 150 bends the curve upwards.
        params.curvePointCount = 3;
        params.curvePoints[1] = {.output = 150, .input = 100};
        params.curvePoints[2] = {.output = 255, .input = 255};
        // Made once and used for both depths and both kinds of file, so four passes over its rows
        // must not disturb one another.
        const PreparedToning toning{params, 1, radiance};
        for (const Depth depth : {Depth::Bits8, Depth::Bits16}) {
            Picture whole{{c.width, c.height, Colors::Rgb, depth}};
            // The visitor gets samples of the type that fits the picture's depth, and ToneMap is
            // instantiated for that type.
            whole.VisitSamples([&]<class Sample>(std::span<Sample> samples) {
                ToneMap(params, 1, radiance, ImageSamples<Sample>::Interleaved(c.width, c.height, samples.data()));
            });
            for (const ImageFileKind kind : {Png, Tiff}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + (c.isGrey ? " grey " : " colour ") +
                             std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                             std::to_string(static_cast<int>(depth)) + (kind == Png ? " bits, PNG" : " bits, TIFF"));
                std::string fromWhole;
                WritePicture(whole.GetRows(), kind, [&](std::string_view bytes) { fromWhole += bytes; });
                std::string fromRows;
                WritePicture(GetTonedRows(toning, depth), kind, [&](std::string_view bytes) { fromRows += bytes; });
                // Comparing inside ASSERT_TRUE keeps a mismatch from printing both files in full.
                ASSERT_TRUE(fromRows == fromWhole);

                // Equal bytes could still be equally wrong, so the file is decoded and compared
                // with the toned levels themselves.
                const Image decoded = DecodeImage(fromRows);
                ASSERT_EQ(decoded.GetFormat(), whole.GetFormat());
                // Samples are interleaved by rows: at width 37, channel 1 of x 2, y 1 is sample
                // (37 + 2) * 3 + 1 = 118. A failed ASSERT in here leaves only the lambda, not the
                // test.
                whole.VisitSamples([&](auto samples) {
                    for (int y = 0; y < c.height; ++y) {
                        for (int x = 0; x < c.width; ++x) {
                            for (int channel = 0; channel < 3; ++channel) {
                                ASSERT_EQ(decoded.GetLevel(x, y, channel),
                                          samples[(static_cast<std::size_t>(y) * c.width + x) * 3 + channel])
                                    << x << ", " << y;
                            }
                        }
                    }
                });
            }
        }
    }
}

// Photographs the same small scene for the given time and stores it as a TIFF. EncodeTiff puts the
// exposure's time into EXIF, so the shots differ in their data as well as in their levels.
void WriteShot(const Orvix::TemporaryFolder& folder, std::wstring_view name, double seconds) {
    folder.Write(name, EncodeTiff(Camera{}.Photograph(RenderSampleScene(96, 64), seconds)));
}

// The two shots lie four stops apart. A case without a depth expects a float map: --depth 32
// replaces the .png asked for, and a .pfm name gives one even with no depth named, although the
// default is 16 bits.
TEST(TonedOutput, TheHostTonesWhatThePluginMergedIntoTheFileNamed) {
    const Orvix::TemporaryFolder folder;
    WriteShot(folder, L"dark.tif", 1.0 / 16);
    WriteShot(folder, L"bright.tif", 1);
    const struct {
        const wchar_t* options;
        const char* printed;
        std::optional<Depth> depth;
    } cases[] = {
        {L"", "merged.png", Depth::Bits16},
        {L"-o toned.tif --depth 8", "toned.tif", Depth::Bits8},
        {L"-o toned.png --depth 32", "toned.pfm", std::nullopt},
        {L"-o radiance.pfm", "radiance.pfm", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.options));
        const HostProcessResult run =
            RunHostProcess(folder, std::wstring{L"--silent dark.tif bright.tif "} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // The host prints the name that it really wrote and a line feed, nothing else. For the
        // third case that is toned.pfm, not the name asked for.
        EXPECT_EQ(run.output, std::string{c.printed} + "\n");
        const std::wstring written = ToUtf16(c.printed);
        // A float map holds radiance rather than levels, so only its size is checked and the
        // checks on levels are skipped.
        if (!c.depth) {
            const FloatMap radiance = ReadFloatMap(folder.GetPath(written), RowOrder::BottomUp);
            EXPECT_EQ(std::pair(radiance.width, radiance.height), std::pair(96, 64));
            continue;
        }
        const Image toned = DecodeImage(folder.Read(written));
        ASSERT_EQ(toned.GetFormat(), (ImageFormat{96, 64, Colors::Rgb, *c.depth}));
        // The sky lies above the shore, both within the range and neither clipped to black nor to white.
        const int white = GetWhiteLevel(*c.depth);
        // Green at the middle column, two rows below the top edge; the shore is read two rows from
        // the bottom one.
        const int sky = toned.GetLevel(48, 2, 1);
        const int shore = toned.GetLevel(48, 62, 1);
        EXPECT_GT(sky, shore);
        EXPECT_GT(shore, 0);
        EXPECT_LT(sky, white);
    }
    // The cases share one folder, so this covers them together: the third asked for toned.png, and
    // no such file may lie beside toned.pfm.
    EXPECT_FALSE(folder.Has(L"toned.png"));
}

}  // namespace
}  // namespace StandIn
