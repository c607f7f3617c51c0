#include "host/program/toned_output.h"

#include "core/host_interface/command_keys.h"
#include "host/images/decoder.h"
#include "host/images/float_map.h"
#include "host/sample/sample_scene.h"
#include "host/system/com.h"
#include "host/system/text.h"
#include "tests/host/host_process.h"
#include "tests/host/tiff_builder.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

FloatMap MakeRamp(int width, int height) {
    FloatMap map{width, height, std::vector<Radiance>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float level = 0.02f * std::pow(1.25f, static_cast<float>(x));
            map.At(x, y) = {level, 0.8f * level, 0.5f * level};
        }
    }
    return map;
}

TEST(TonedOutput, ReadsTheToningOfTheResultsOverTheDefaults) {
    Descriptor exposureAndGamma;
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Method), 1);
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Exposure), 1.5);
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Gamma), 2.0);
    exposureAndGamma.Put(GetKeyOfName(Lumetra::kKeyName_Detail), 99.0);
    Lumetra::ToningParams params = ReadToningParams(exposureAndGamma, 300, 200);
    EXPECT_EQ(params.method, Lumetra::ToningMethod::ExposureAndGamma);
    EXPECT_EQ(params.exposure, 1.5f);
    EXPECT_EQ(params.gamma, 2.0f);
    EXPECT_EQ(params.detail, 0);

    Descriptor point;
    point.Put(Lumetra::kKey_PointInput, 128.0);
    point.Put(Lumetra::kKey_PointOutput, 300.0);
    point.Put(Lumetra::kKey_PointIsCorner, true);
    Descriptor curve;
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
    ASSERT_EQ(params.curvePointCount, 1);
    EXPECT_EQ(params.curvePoints[0].input, 128);
    EXPECT_EQ(params.curvePoints[0].output, 255);
    EXPECT_TRUE(params.isCorner[0]);

    params = ReadToningParams({}, 300, 200);
    EXPECT_EQ(params.method, Lumetra::ToningMethod::LocalAdaptation);
    EXPECT_EQ(params.curvePointCount, 2);
}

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

TEST(TonedOutput, WritesPicturesThatDecodeAtTheirDepth) {
    const OleScope ole;
    const FloatMap radiance = MakeRamp(24, 6);
    const Lumetra::ToningParams params = ReadToningParams({}, radiance.width, radiance.height);
    for (const char* path : {"x.png", "x.tif"}) {
        for (const Depth depth : {Depth::Bits8, Depth::Bits16}) {
            SCOPED_TRACE(std::string{path} + " " + std::to_string(static_cast<int>(depth)));
            const Picture toned = ToneRadiance(
                RadianceSamples::Interleaved(radiance.width, radiance.height, radiance.pixels.front().data()), params,
                depth);
            std::string file;
            WritePicture(toned.GetRows(), GetPictureKind(path), [&](std::string_view bytes) { file += bytes; });
            const Image decoded = DecodeImage(file);
            ASSERT_EQ(decoded.GetFormat(), (ImageFormat{24, 6, Colors::Rgb, depth}));
            toned.VisitSamples([&](auto samples) {
                for (const int x : {0, 5, 23}) {
                    for (int channel = 0; channel < 3; ++channel) {
                        EXPECT_EQ(decoded.GetLevel(x, 3, channel), samples[(3 * 24 + x) * 3 + channel]);
                    }
                }
            });
            EXPECT_LT(decoded.GetLevel(0, 0, 0), decoded.GetLevel(23, 0, 0));
            EXPECT_GE(decoded.GetLevel(23, 0, 0), decoded.GetLevel(23, 0, 2));
        }
    }
}

void WriteShot(const Orvix::TemporaryFolder& folder, std::wstring_view name, double seconds) {
    folder.Write(name, EncodeTiff(Camera{}.Photograph(RenderSampleScene(96, 64), seconds)));
}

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
        EXPECT_EQ(run.output, std::string{c.printed} + "\n");
        const std::wstring written = ToUtf16(c.printed);
        if (!c.depth) {
            const FloatMap radiance = ReadFloatMap(folder.GetPath(written), RowOrder::BottomUp);
            EXPECT_EQ(std::pair(radiance.width, radiance.height), std::pair(96, 64));
            continue;
        }
        const Image toned = DecodeImage(folder.Read(written));
        ASSERT_EQ(toned.GetFormat(), (ImageFormat{96, 64, Colors::Rgb, *c.depth}));
        // The sky lies above the shore, both within the range and neither clipped to black nor to white.
        const int white = GetWhiteLevel(*c.depth);
        const int sky = toned.GetLevel(48, 2, 1);
        const int shore = toned.GetLevel(48, 62, 1);
        EXPECT_GT(sky, shore);
        EXPECT_GT(shore, 0);
        EXPECT_LT(sky, white);
    }
    EXPECT_FALSE(folder.Has(L"toned.png"));
}

}  // namespace
}  // namespace StandIn
