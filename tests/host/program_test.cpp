#include "host/sample/sample_scene.h"
#include "host/system/text.h"
#include "tests/host/host_process.h"
#include "tests/host/tiff_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace StandIn {
namespace {

void WriteShot(const Orvix::TemporaryFolder& folder, std::wstring_view name, double seconds, Camera camera = {},
               int width = 96) {
    folder.Write(name, EncodeTiff(camera.Photograph(RenderSampleScene(width, 64), seconds)));
}

TEST(Program, ExplainsItself) {
    const Orvix::TemporaryFolder folder;
    const HostProcessResult run = RunHostProcess(folder, L"--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--ghost-reference"), std::string::npos);
    EXPECT_EQ(run.errors, "");
}

TEST(Program, NamesBadInputInOneLineAndKeepsTheOldOutput) {
    const Orvix::TemporaryFolder folder;
    WriteShot(folder, L"a.tif", 1);
    WriteShot(folder, L"b.tif", 0.25);
    WriteShot(folder, L"wide.tif", 0.25, {}, 97);
    WriteShot(folder, L"grey.tif", 0.25, {.colors = Colors::Gray});
    WriteShot(folder, L"untimed.tif", 0);
    folder.Write(L"text.jpg", "This is no picture.");
    folder.Write(L"folder.pfm\\content", "");
    folder.Write(L"merged.pfm", "old");

    const struct {
        const wchar_t* arguments;
        const char* culprit;
        const char* remedy;
    } cases[] = {
        {L"a.tif \"nö such.jpg\"", "nö such.jpg", "check the name"},
        {L"a.tif text.jpg", "text.jpg", "save it again"},
        {L"a.tif wide.tif", "wide.tif", "one size and kind"},
        {L"a.tif grey.tif", "grey.tif", "one size and kind"},
        {L"a.tif untimed.tif", "untimed.tif", "--times"},
        {L"a.tif a.tif", "a.tif", "same exposure"},
        {L"a.tif b.tif --times 1/2,0.5", "a.tif", "same exposure"},
        {L"a.tif b.tif --times 1", "--times", "one for each"},
        {L"a.tif b.tif -o nowhere/x.pfm", "nowhere/x.pfm", "check the path"},
        {L"a.tif b.tif -o folder.pfm", "folder.pfm", "not a folder"},
        {L"a.tif b.tif --report nowhere/r.json", "nowhere/r.json", "check the path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.arguments));
        const HostProcessResult run = RunHostProcess(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
        EXPECT_TRUE(run.errors.starts_with(std::string{"tonefuse: "} + c.culprit + ": ")) << run.errors;
        EXPECT_NE(run.errors.find(c.remedy), std::string::npos) << run.errors;
        EXPECT_EQ(folder.Read(L"merged.pfm"), "old");
    }
}

}  // namespace
}  // namespace StandIn
