/*
 * Checks the flipping and reading of PFM files, which hold a short text header and then rows of
 * three floats per pixel. MakeRow fills a row with one value, so that the place of each row can be
 * told from its content. Files whose header does not fit their data must be refused and left
 * untouched.
 */
#include "host/images/float_map.h"

#include "host/system/failure.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

std::string MakeRow(int width, float value) {
    const std::vector<float> samples(width * 3, value);
    // Copies the floats in the machine's byte order. The headers' scale of -1.0 declares
    // little-endian samples, so the two agree on Windows.
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

TEST(FloatMap, FlipsTheRowsOfAFileInPlace) {
    // Several bands with a middle row that stays, and files of one and two rows.
    for (const auto& [width, height] : {std::pair{20'000, 13}, {3, 1}, {2, 2}}) {
        const std::string header = "PF\n" + std::to_string(width) + ' ' + std::to_string(height) + "\n-1.0\n";
        std::string topDown = header;
        std::string bottomUp = header;
        // Row y holds the value y, so of 13 rows the first and last trade 0 and 12, while row 6
        // stays. A row of 20,000 pixels takes 240,000 bytes.
        for (int y = 0; y < height; ++y) {
            topDown += MakeRow(width, y);
            bottomUp += MakeRow(width, height - 1 - y);
        }

        const Orvix::TemporaryFolder folder;
        const std::wstring file = folder.Write(L"radiance.pfm", topDown);
        FlipFloatMapRows(file);
        // Compares inside EXPECT_TRUE so that a failure does not print megabytes of samples.
        EXPECT_TRUE(folder.Read(L"radiance.pfm") == bottomUp) << width << " x " << height;
        EXPECT_EQ(ReadFloatMap(file, RowOrder::BottomUp).At(width - 1, 0), (Radiance{0, 0, 0}));
    }
}

TEST(FloatMap, ADamagedFileIsLeftAsItIs) {
    const Orvix::TemporaryFolder folder;
    for (const char* header :
         {"PF\n2 2\n-1.0\n", "PF\n1 1\n-1.0\n", "PF\n2 1\n1.0\n", "Pf\n2 1\n-1.0\n", "PF\n-2 -1\n-1.0\n"}) {
        // The data are one row of two pixels, 24 bytes. The headers claim 48 bytes, 12 bytes,
        // big-endian samples, a grey map, and two negative sides whose product would still be 2.
        const std::string bytes = header + MakeRow(2, 1);
        const std::wstring file = folder.Write(L"radiance.pfm", bytes);
        EXPECT_THROW(FlipFloatMapRows(file), Failure) << header;
        EXPECT_EQ(folder.Read(L"radiance.pfm"), bytes);
    }
    // Wider than any image, where sides large enough would make the size of the rows overflow.
    const std::string wide = "PF\n65536 1\n-1.0\n" + MakeRow(65536, 1);
    // The file is complete for its header, so only the width can be the reason to refuse it.
    EXPECT_THROW(ReadFloatMap(folder.Write(L"wide.pfm", wide), RowOrder::TopDown), Failure);
}

}  // namespace
}  // namespace StandIn
