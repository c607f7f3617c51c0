#include "host/images/float_map.h"

#include "host/system/failure.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace StandIn {
namespace {

std::string MakeRow(int width, float value) {
    const std::vector<float> samples(width * 3, value);
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

TEST(FloatMap, FlipsAFileOfSeveralBands) {
    constexpr int kWidth = 20'000, kHeight = 13;
    std::string topDown = "PF\n20000 13\n-1.0\n";
    std::string bottomUp = topDown;
    for (int y = 0; y < kHeight; ++y) {
        topDown += MakeRow(kWidth, y);
        bottomUp += MakeRow(kWidth, kHeight - 1 - y);
    }

    const Orvix::TemporaryFolder folder;
    const std::wstring source = folder.Write(L"source.pfm", topDown);
    PendingFile flipped{folder.Write(L"flipped.pfm", "old")};
    CopyFloatMapFlipped(source, flipped.GetFile());
    EXPECT_EQ(folder.Read(L"flipped.pfm"), "old");
    flipped.Commit();

    EXPECT_TRUE(folder.Read(L"flipped.pfm") == bottomUp);
    EXPECT_EQ(ReadFloatMap(source, RowOrder::TopDown).At(kWidth - 1, 2), (Radiance{2, 2, 2}));
    EXPECT_EQ(ReadFloatMap(folder.GetPath(L"flipped.pfm"), RowOrder::BottomUp).At(0, 2), (Radiance{2, 2, 2}));
}

TEST(FloatMap, ADamagedFileReplacesNothingAndLeavesNoDraft) {
    const Orvix::TemporaryFolder folder;
    const std::wstring output = folder.Write(L"output.pfm", "old");
    for (const char* header :
         {"PF\n2 2\n-1.0\n", "PF\n1 1\n-1.0\n", "PF\n2 1\n1.0\n", "Pf\n2 1\n-1.0\n", "PF\n-2 -1\n-1.0\n"}) {
        PendingFile pending{output};
        EXPECT_THROW(CopyFloatMapFlipped(folder.Write(L"source.pfm", header + MakeRow(2, 1)), pending.GetFile()),
                     Failure)
            << header;
    }
    EXPECT_EQ(folder.Read(L"output.pfm"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.GetPath()}, {}), 2);
}

}  // namespace
}  // namespace StandIn
