/*
 * Runs the host program as a process of its own on files in a temporary folder, and judges it by
 * its exit code, its two output streams and the files it leaves. The helpers make the inputs:
 * shots of the sample scene taken by a simulated camera, and TIFFs built field by field to state
 * something particular. The tests expect exit code 0 for a good run, 2 for refused input and 1 for
 * a merge that fails.
 */
#include "host/images/float_map.h"
#include "host/sample/sample_scene.h"
#include "host/system/text.h"
#include "tests/host/crafted_png.h"
#include "tests/host/host_process.h"
#include "tests/host/tiff_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <tuple>

namespace StandIn {
namespace {

// More seconds give a brighter picture. The height is fixed at 64, so shots differ in size only if
// the caller passes another width than 96.
void WriteShot(const Orvix::TemporaryFolder& folder, std::wstring_view name, double seconds, Camera camera = {},
               int width = 96) {
    folder.Write(name, EncodeTiff(camera.Photograph(RenderSampleScene(width, 64), seconds)));
}

/// An RGB TIFF whose header claims the sides, with only a few bytes of pixels.
std::string MakeTiffClaiming(int width, int height) {
    TiffBuilder tiff;
    return tiff.Finish(tiff.AddPixels(width, height, TiffBuilder::Photometric::Rgb, {8, 8, 8}, "RGB"));
}

/// A camera's raw file as most are laid out: a small preview first, marked as such, and the sensor's samples in a
/// directory of their own.
std::string MakeRawLikeTiff() {
    constexpr int kTag_SubfileType = 254, kTag_SubDirectories = 330, kReducedImage = 1, kColorFilterArray = 32803;
    TiffBuilder tiff;
    // Sixteen samples of 16 bits fill the 32 bytes exactly.
    auto sensor = tiff.AddPixels(4, 4, TiffBuilder::Photometric::Gray, {16}, std::string(32, '\x10'));
    // Relies on the order in which AddPixels returns its fields: the fourth must be the
    // photometric one, tag 262, or another field would be lost and this one stated twice.
    sensor[3] = tiff.Shorts(262, {kColorFilterArray});
    // The sensor's directory has to be added before the preview's fields are complete, since one
    // of those refers to it.
    const std::uint32_t sensorDirectory = tiff.AddDirectory(sensor);
    auto preview = tiff.AddPixels(2, 2, TiffBuilder::Photometric::Rgb, {8, 8, 8}, std::string(12, '\x80'));
    // TIFF sorts the fields of a directory by tag, so 254 goes in front of the picture's own
    // fields and 330 behind them.
    preview.insert(preview.begin(), tiff.Long(kTag_SubfileType, kReducedImage));
    preview.push_back(tiff.Long(kTag_SubDirectories, sensorDirectory));
    return tiff.Finish(preview);
}

/// An RGB TIFF of 2 x 2 pixels whose strip is stated to be compressed so.
std::string MakeTiffCompressed(int compression) {
    constexpr int kTag_Compression = 259;
    TiffBuilder tiff;
    // The twelve bytes are plain pixels, 2 x 2 x 3; only the number stated below speaks of
    // compression.
    auto fields = tiff.AddPixels(2, 2, TiffBuilder::Photometric::Rgb, {8, 8, 8}, std::string(12, '\x80'));
    fields.push_back(tiff.Shorts(kTag_Compression, {compression}));
    return tiff.Finish(fields);
}

/// A shot whose EXIF time is 0 s.
std::string MakeShotTimedZero() {
    const Exposure shot = Camera{}.Photograph(RenderSampleScene(96, 64), 1);
    // Row by row with the channels of a pixel side by side, as an RGB strip is laid out: 64 x 96 x
    // 3 = 18432 bytes, one for each 8-bit sample.
    std::string samples;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            for (int channel = 0; channel < 3; ++channel)
                samples += static_cast<char>(shot.image->GetLevel(x, y, channel));
    TiffBuilder tiff;
    auto fields = tiff.AddPixels(96, 64, TiffBuilder::Photometric::Rgb, {8, 8, 8}, samples);
    // The time is the fraction 0/1 in an EXIF directory that the main one points to. The file thus
    // does state a time, and its refusal says so, while that of untimed.tif points to --times.
    fields.push_back(tiff.Long(kTag_ExifDirectory, tiff.AddDirectory({tiff.Rational(kTag_ExposureTime, 0, 1)})));
    return tiff.Finish(fields);
}

TEST(Program, ExplainsItself) {
    const Orvix::TemporaryFolder folder;
    const HostProcessResult run = RunHostProcess(folder, L"--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--ghost-reference"), std::string::npos);
    EXPECT_EQ(run.errors, "");
}

// Puts good and bad files into one folder, then runs the program once for each row of a table. The
// same holds for every row: exit code 2, nothing on standard output, one line of error that begins
// with the culprit, and an untouched merged.pfm.
TEST(Program, NamesBadInputInOneLineAndKeepsTheOldOutput) {
    const Orvix::TemporaryFolder folder;
    WriteShot(folder, L"a.tif", 1);
    WriteShot(folder, L"b.tif", 0.25);
    WriteShot(folder, L"wide.tif", 0.25, {}, 97);
    WriteShot(folder, L"grey.tif", 0.25, {.colors = Colors::Gray});
    WriteShot(folder, L"c.tif", 1.0 / 16);
    WriteShot(folder, L"untimed.tif", 0);
    folder.Write(L"zero time.tif", MakeShotTimedZero());
    folder.Write(L"text.jpg", "This is no picture.");
    // Each is refused from its header alone, before a pixel of it is decoded.
    folder.Write(L"huge.png", MakeZeroPng(40000, 40000, 8, PngColorType::Rgb));
    // With 16 bits a sample, a pixel takes 6 bytes: 27000 x 27000 x 6 is 4.37 billion, given as
    // 4.4 GB in the message. At 3 bytes a pixel, huge.png comes to 40000 x 40000 x 3, or 4.8 GB.
    folder.Write(L"deep.png", MakeZeroPng(27000, 27000, 16, PngColorType::Rgb));
    folder.Write(L"largest.png", MakeZeroPng(65535, 65535, 8, PngColorType::RgbAlpha));
    folder.Write(L"largest.jpg", MakeJpegClaiming(65535, 65535));
    folder.Write(L"largest.tif", MakeTiffClaiming(65535, 65535));
    // The system's decoder holds a colour-keyed picture as colours with alpha: this one in 4.3 GB.
    const std::string keyed = MakeZeroPng(32768, 32769, 8, PngColorType::Rgb);
    // The PNG signature has 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum
    // 4. The new chunk goes right behind them, as tRNS must come before the pixel data.
    constexpr std::size_t kPngDataOffset = 8 + 25;
    // Six bytes are one 16-bit sample for each of the three channels. At 4 bytes a pixel, 32768 x
    // 32769 makes 4,295,098,368 bytes; as plain RGB it would be 3.2 GB.
    folder.Write(L"keyed.png", std::string{keyed}.insert(kPngDataOffset, MakeChunk("tRNS", std::string(6, '\0'))));
    folder.Write(L"raw.nef", MakeRawLikeTiff());
    folder.Write(L"zstd.tif", MakeTiffCompressed(50000));
    folder.Write(L"lzma.tif", MakeTiffCompressed(34925));
    folder.Write(L"webp.tif", MakeTiffCompressed(50001));
    const std::string cut = MakeZeroPng(200, 100, 8, PngColorType::Rgb);
    // Half the file is gone, yet the message expected is about size and kind: 200 x 100 does not
    // match 96 x 64, and that shows in the header before any pixels are missed.
    folder.Write(L"cut.png", cut.substr(0, cut.size() / 2));
    // Each would fit alone, but not so many of them in any machine of today.
    const std::string large = MakeZeroPng(36000, 36000, 8, PngColorType::Rgb);
    std::wstring manyLarge;
    for (int i = 0; i < 300; ++i) {
        const std::wstring name = L"large" + std::to_wstring(i) + L".png";
        // The first 64 bytes include the signature and the whole header chunk, 33 bytes together,
        // so the sides can be read. Each picture would take 36000 x 36000 x 3 = 3.9 billion bytes,
        // and all 300 more than 1.1 TB.
        folder.Write(name, large.substr(0, 64));
        manyLarge += name + L" ";
    }
    // What counts is the folder around each file: one is named like a picture, the other has no
    // ending, and for the latter the message also suggests a file name inside it.
    folder.Write(L"folder.pfm\\content", "");
    folder.Write(L"photos\\content", "");
    folder.Write(L"merged.pfm", "old");
    // The content of b.tif under a PNG name. With -o shot.pfm the program must still refuse for
    // the sake of shot.png, a name that the user did not give as the output.
    folder.Write(L"shot.png", folder.Read(L"b.tif"));
    // Two names for one file, so comparing paths as text would not show that writing to hard.tif
    // replaces a.tif.
    ASSERT_TRUE(::CreateHardLinkW(folder.GetPath(L"hard.tif").c_str(), folder.GetPath(L"a.tif").c_str(), nullptr));
    // A pipe that the program may open, twice, though it will find nothing to read in it.
    constexpr wchar_t kPipe[] = L"\\\\.\\pipe\\tonefuse-program-test";
    const auto makePipe = [&] {
        return Owned<HANDLE, ::CloseHandle>{::CreateNamedPipeW(kPipe, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE,
                                                               PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr)};
    };
    // An instance serves one client at a time, hence two of them. The array keeps both open until
    // the last case has run.
    const auto pipes = std::array{makePipe(), makePipe()};
    ASSERT_NE(pipes[1].get(), INVALID_HANDLE_VALUE);

    // A row has the command line, the name that the error must begin with, and words that must
    // follow somewhere in it. Times count by value, so 1/2 and 0.5 are one exposure, and 1e9 s
    // against 1/4 s is log2(4e9) = 31.9 stops. The pointers are borrowed: manyLarge must not
    // change while the table is in use.
    const struct {
        const wchar_t* arguments;
        const char* culprit;
        const char* remedy;
    } cases[] = {
        {L"a.tif \"nö such.jpg\"", "nö such.jpg", "check the name"},
        {L"a.tif text.jpg", "text.jpg", "save it again"},
        {L"a.tif \"\"", "", "an empty name is no file"},
        {L"a.tif wide.tif", "wide.tif", "one size and kind"},
        {L"a.tif grey.tif", "grey.tif", "one size and kind"},
        {L"a.tif cut.png", "cut.png", "one size and kind"},
        {L"a.tif huge.png", "huge.png", "is 40000 x 40000 pixels, 4.8 GB: too large to merge here"},
        {L"deep.png a.tif", "deep.png", "is 27000 x 27000 pixels, 4.4 GB: too large to merge here"},
        {L"a.tif largest.png", "largest.png", "too large to merge here"},
        {L"a.tif largest.jpg", "largest.jpg", "too large to merge here"},
        {L"a.tif largest.tif", "largest.tif", "too large to merge here"},
        {L"a.tif keyed.png", "keyed.png", "is 32768 x 32769 pixels, 4.3 GB: too large to merge here"},
        {L"a.tif raw.nef", "raw.nef", "a camera's raw file, which the host does not read"},
        {L"a.tif zstd.tif", "zstd.tif", "compressed as Zstandard, a kind that the host does not read"},
        {L"a.tif lzma.tif", "lzma.tif", "compressed as LZMA, a kind"},
        {L"a.tif webp.tif", "webp.tif", "compressed as WebP, a kind"},
        {manyLarge.c_str(), "large0.png", "the 300 images are 36000 x 36000 pixels, 3.9 GB each: too large to merge"},
        {L"--silent a.tif untimed.tif", "untimed.tif", "--times"},
        {L"--silent a.tif \"zero time.tif\"", "zero time.tif", "EXIF exposure time of 0 s is not a time"},
        {L"--silent a.tif b.tif --times 1/4,1", "a.tif", "brighter than b.tif, but is stated as the shorter exposure"},
        {L"--silent a.tif b.tif c.tif --times 1,1e-300,1/16", "b.tif", "brighter than c.tif, but is stated as the"},
        {L"--silent a.tif b.tif --times 1e9,1/4", "a.tif",
         "stated as 31.9 stops brighter than b.tif (1e+09 s at ISO 100, against"},
        {L"--silent a.tif a.tif", "a.tif", "same exposure"},
        {L"--silent a.tif b.tif --times 1/2,0.5", "a.tif", "same exposure"},
        {L"a.tif b.tif --times 1", "--times", "one for each"},
        {L"a.tif b.tif -o nowhere/x.pfm", "nowhere/x.pfm", "check the path"},
        {L"a.tif b.tif -o folder.pfm", "folder.pfm", "this is a folder"},
        {L"a.tif b.tif -o photos", "photos", "this is a folder; name a file in it, such as photos/merged.png"},
        {L"a.tif b.tif --report nowhere/r.json", "nowhere/r.json", "check the path"},
        {L"--silent a.tif b.tif -o .\\a.tif", ".\\a.tif", "would replace the image a.tif"},
        {L"--silent a.tif b.tif -o hard.tif", "hard.tif", "would replace the image a.tif"},
        {L"--silent a.tif shot.png -o shot.pfm", "shot.png", "would replace the image shot.png"},
        {L"--silent hard.tif b.tif --report a.tif", "a.tif", "the report would overwrite an image"},
        {L"--silent a.tif b.tif -o out.png --report .\\out.png", ".\\out.png", "would overwrite the result"},
        {L"--silent a.tif \\\\.\\pipe\\tonefuse-program-test", "\\\\.\\pipe\\tonefuse-program-test", "not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.arguments));
        const HostProcessResult run = RunHostProcess(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
        // For the empty file name the culprit is empty too, so that line has to begin with
        // "tonefuse: : ".
        EXPECT_TRUE(run.errors.starts_with(std::string{"tonefuse: "} + c.culprit + ": ")) << run.errors;
        EXPECT_NE(run.errors.find(c.remedy), std::string::npos) << run.errors;
        EXPECT_EQ(folder.Read(L"merged.pfm"), "old");
    }
}

TEST(Program, WritesTheRadianceUprightAndReportsTheRun) {
    const Orvix::TemporaryFolder folder;
    // The space and the accented letter in the names test that the command line reaches the
    // program whole.
    WriteShot(folder, L"dark shot.tif", 1.0 / 16);
    WriteShot(folder, L"bright \u00E9.tif", 1);
    folder.Write(L"out.pfm", "old");
    const Orvix::TemporaryFolder scratch;

    const HostProcessResult run = RunHostProcess(
        folder, L"--silent -o out.pfm --report r.json \"dark shot.tif\" \"bright \u00E9.tif\"", scratch.GetPath());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The path is printed as it was given, not made absolute.
    EXPECT_EQ(run.output, "out.pfm\n");
    EXPECT_EQ(run.errors, "");

    // The sky is brighter than the shore, and only the scene's true way up says so.
    const FloatMap radiance = ReadFloatMap(folder.GetPath(L"out.pfm"), RowOrder::BottomUp);
    ASSERT_EQ(std::pair(radiance.width, radiance.height), std::pair(96, 64));
    // Row 2 is near the top, in the sky, and row 63 is the last, on the shore. A result written
    // upside down would turn the comparison round.
    EXPECT_GT(GetLuminance(radiance.At(48, 2)), 4 * GetLuminance(radiance.At(48, 63)));

    const std::string report = folder.Read(L"r.json");
    EXPECT_TRUE(report.starts_with(R"({"result": 0, "seconds": {"load": )")) << report;
    for (const char* key : {R"("QhRS": 0)", R"("QhOD": 32)", R"("QhEs": )", R"("QhAT": true)"}) {
        EXPECT_NE(report.find(key), std::string::npos) << key;
    }
    // The run had this folder for its temporary files, and a good run must leave none there.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.GetPath()));
}

TEST(Program, GivesOneResultWhateverTheOrderOfImagesStatedAsOneExposure) {
    const Orvix::TemporaryFolder folder;
    WriteShot(folder, L"a.tif", 1.0 / 4);
    // Stated as 1/4 s too: two shots at one setting differ a little.
    WriteShot(folder, L"b.tif", 0.3);
    WriteShot(folder, L"c.tif", 1.0 / 16);

    // The same three shots with the same times in three orders: first the two of 1/4 s as listed,
    // then swapped, then with the third between them.
    const struct {
        const wchar_t* arguments;
        const wchar_t* output;
    } runs[] = {
        {L"--silent -o first.pfm a.tif b.tif c.tif --times 1/4,1/4,1/16", L"first.pfm"},
        {L"--silent -o swapped.pfm b.tif a.tif c.tif --times 1/4,1/4,1/16", L"swapped.pfm"},
        {L"--silent -o apart.pfm a.tif c.tif b.tif --times 1/4,1/16,1/4", L"apart.pfm"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(ToUtf8(run.arguments));
        const HostProcessResult result = RunHostProcess(folder, run.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        // Compares whole files byte for byte, the first with itself. EXPECT_TRUE does not print
        // the two contents if they differ, as EXPECT_EQ would.
        EXPECT_TRUE(folder.Read(run.output) == folder.Read(runs[0].output));
    }
}

TEST(Program, SaysWhatItTakesForASettingThatAnImageDoesNotState) {
    const Orvix::TemporaryFolder folder;
    for (const auto& [name, seconds, iso] : {std::tuple{L"a.tif", 1.0, 200.0}, {L"b.tif", 1.0 / 16, 0.0}}) {
        Exposure shot = Camera{}.Photograph(RenderSampleScene(96, 64), seconds);
        // An ISO of 0 stands for none, so b.tif is the one that the message names, and a.tif
        // supplies the 200.
        shot.data.iso = iso;
        folder.Write(name, EncodeTiff(shot));
    }
    const HostProcessResult run = RunHostProcess(folder, L"--silent -o out.pfm a.tif b.tif");
    // An assumed setting is worth a note but is no failure: the result is still written and its
    // path printed.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "out.pfm\n");
    EXPECT_EQ(run.errors, "tonefuse: b.tif: it states no ISO; taken as ISO 200, as the other images state\n");
}

TEST(Program, KeepsTheOldOutputWhenTheMergeFails) {
    const Orvix::TemporaryFolder folder;
    folder.Write(L"merged.png", "old");

    // The folder for temporary files does not exist, which makes the merge itself fail: exit code
    // 1, where refused input gives 2.
    const HostProcessResult run = RunHostProcess(folder, L"--silent", folder.GetPath(L"missing"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    EXPECT_EQ(folder.Read(L"merged.png"), "old");
}

}  // namespace
}  // namespace StandIn
