/*
 * Checks the split of an image into bands and the float map that an export writes through them.
 * The export tests compute a merge over the fake plug-in, export it, and compare the file in the
 * temporary folder with the radiance the fake was generated from. The fake's records of reads,
 * progress and temporary path show which layers were read and whether a failed export cleaned up.
 * The last test drives the writer directly, without a document.
 */
#include "core/files/file.h"
#include "engine/document/band_plan.h"
#include "engine/files/float_map_writer.h"
#include "engine/files/native_paths.h"
#include "engine/progress/incremental_progress.h"
#include "tests/engine/document/computed_document.h"
#include "tests/support/system_error_of.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Project {
namespace {

using namespace Orvix;

/// Two bands of 16-bit colour, the second a row lower.
constexpr IntPoint kTwoBands{1301, 515};

std::vector<CStr> GetTempFiles(const FakePlugin& plugin) {
    return ListFiles(CDirectory::AtPath(plugin.suites.folder.GetPath()));
}

/// How far the file's worst sample is from the scene's radiance, as a share of it.
double GetWorstError(FakePlugin& plugin) {
    const auto [width, height] = plugin.GetSourceSize(0);
    const std::string header = "PF\n" + std::to_string(width) + " " + std::to_string(height) + "\n-1.0\n";
    const std::string file = plugin.suites.folder.Read(GetFileName(plugin.tempPath).ToStdWString());
    // Three floats of 4 bytes make 12 bytes a pixel, for grey images too. An infinite error stands
    // for a missing or misshapen file, so it exceeds any tolerance.
    if (!file.starts_with(header) || file.size() != header.size() + 12 * width * height) return HUGE_VAL;

    std::vector<float> samples(3 * width * height);
    std::memcpy(samples.data(), file.data() + header.size(), samples.size() * sizeof(float));
    double worst = 0;
    for (int i = 0; i < std::ssize(samples); ++i) {
        // Samples run pixel by pixel from the top row. At width 50, sample 151 is channel 1 of
        // pixel 50, at x 0 and y 1. With one channel the remainder is 0, so all three samples must
        // match the grey.
        const double truth = plugin.GetRadiance(i % plugin.format.channelCount, {i / 3 % width, i / 3 / width});
        worst = std::max(worst, std::isfinite(samples[i]) ? std::abs(samples[i] / truth - 1) : HUGE_VAL);
    }
    return worst;
}

TEST(BandPlan, CoversTheImageWithBandsOfEvenHeight) {
    const struct {
        IntPoint size;
        int sourceCount;
        int bandCount;
        int height;
    } cases[] = {
        {{4000, 3000}, 3, 19, 158},    {{8000, 6000}, 10, 173, 35}, {{12000, 8000}, 300, 8000, 1},
        {{12000, 8000}, 140, 4090, 2}, {{1'000'000, 3}, 5, 3, 1},   {{2, 1}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bandCount);
        const PBandPlan plan{c.size, {3, 16}, c.sourceCount};
        ASSERT_EQ(plan.GetCount(), c.bandCount);
        EXPECT_EQ(plan.GetBand(0).GetHeight(), c.height);

        int rows = 0;
        for (int index = 0; index < plan.GetCount(); ++index) {
            const IntRect band = plan.GetBand(index);
            ASSERT_EQ(band.GetTopLeft(), (IntPoint{0, rows}));
            // Heights may differ by one row: 3000 rows in 19 bands make 17 of 158 and 2 of 157.
            // The lower limit of 1 keeps an empty band from passing.
            ASSERT_TRUE(band.GetHeight() == c.height || band.GetHeight() == std::max(1, c.height - 1));
            rows += band.GetHeight();
        }
        EXPECT_EQ(rows, c.size.y);
    }
}

TEST(Export, WritesTheRadianceTopRowFirst) {
    const struct {
        const char* why;
        IntPoint size;
        Lumetra::ImageFormat format;
        // Zero means the reduced copies held enough, so no layer is read again.
        int bandsRead;
        double tolerance;
    } cases[] = {
        {"from the copies", {50, 30}, {3, 8}, 0, 0.05},
        {"two pixels", {2, 1}, {3, 8}, 0, 0.05},
        {"grey, wider than the copies", {1300, 9}, {1, 8}, 1, 0.05},
        {"deeper than the copies", {50, 30}, {3, 16}, 1, 0.02},
        {"two bands", kTwoBands, {3, 16}, 2, 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto [plugin, document] = ComputedDocument{c.size, c.format};
        // This is the fake camera's own curve, so a poor fit cannot add to the error measured
        // below.
        document.SetResponseFromValue(2);
        // Drops the reads made while computing, which would spoil the count.
        plugin.reads.clear();
        document.ExportPfm();

        EXPECT_LT(GetWorstError(plugin), c.tolerance);
        EXPECT_EQ(std::ssize(plugin.reads), 3 * c.bandsRead);
        // Ten steps a band, and ten as well when no band is read.
        EXPECT_EQ(plugin.progress->total, 10 * std::max(1, c.bandsRead));
        EXPECT_EQ(plugin.progress->done, plugin.progress->total);
        EXPECT_FALSE(plugin.progress->isOpen);
    }
}

TEST(Export, RemovesAGhostInOneBandAsFromTheWholeImage) {
    // Something one and a half stops brighter passes through the brightest source, in rows that are a tenth of the
    // first band's but too few of the whole image's to be taken for what the scene shows.
    constexpr IntRect kGhost = IntRect::At({}, {390, 40});
    ComputedDocument computed{kTwoBands, {3, 16}};
    auto& [plugin, document] = computed;
    // Radiance doubles about every 260 columns (1301 / 5), so looking 390 columns to the right is
    // one and a half stops brighter.
    plugin.seenAt = [&](int layer, IntPoint place) {
        return layer == 0 && kGhost.Contains(place) ? place + IntPoint{kGhost.GetWidth(), 0} : place;
    };
    // The constructor computed before the ghost existed, so the merge has to be computed again.
    ASSERT_TRUE(document.ComputeAll(UseDescriptor::Yes));
    document.SetResponseFromValue(2);

    document.ExportPfm();
    // One and a half stops are a factor of 2.83, so the ghost alone would be off by 1.83.
    EXPECT_GT(GetWorstError(plugin), 1) << "without a reference the ghost shows";
    // What is left of a ghost once it is judged one, in either band; a band that took it for the scene would keep it
    // at full weight.
    document.SetDeGhostImage(1);
    document.ExportPfm();
    EXPECT_LT(GetWorstError(plugin), 0.2);
}

TEST(Export, LeavesTheDocumentAndEarlierFilesAlone) {
    auto [plugin, document] = ComputedDocument{{2560, 8}};
    // At half size this is the last row of the last plane. It is a view into the merged pixmap, so
    // a copy is kept to compare its later contents with.
    const auto lastRow = document.GetMergedPixmap()->GetRow<float>(2, 3);
    const std::vector before(lastRow.begin(), lastRow.end());
    document.ExportPfm();
    document.MergeInto(*document.GetMergedPixmap());
    EXPECT_TRUE(std::ranges::equal(lastRow, before));

    plugin.sources[1].SetUsed(false);
    document.UpdateImageSelection();
    plugin.reads.clear();
    document.ExportPfm();
    // One band is read at full size, from the two sources still in use.
    EXPECT_EQ(plugin.reads, (std::vector<std::optional<int>>{0, 2}));
    EXPECT_EQ(GetTempFiles(plugin).size(), 2u);
}

TEST(Export, ACancelOrAFailureLeavesNoFileNoPathAndNoProgress) {
    ComputedDocument computed{kTwoBands, {3, 16}};
    FakePlugin& plugin = computed.plugin;
    const auto attempt = [&] {
        plugin.tempPath = "stale";
        // Runs while the exception leaves, so the same checks cover a cancel, a failed read and a
        // failed open.
        const ScopeExit check{[&] {
            EXPECT_TRUE(GetTempFiles(plugin).empty());
            EXPECT_TRUE(plugin.tempPath.IsEmpty());
            EXPECT_FALSE(plugin.progress->isOpen);
        }};
        computed.document.ExportPfm();
    };

    // Step 13 of 20 falls in the second band, when the file already exists and has to be removed.
    plugin.cancelStep = 13;
    EXPECT_THROW(attempt(), PProgressCanceledException);

    plugin.onBand = [](const IntRect& band) {
        if (band.GetTopLeft().y > 0) throw CLumetraError{Lumetra::kResult_ReadFailed};
    };
    EXPECT_EQ(HostErrorOf(attempt), Lumetra::kResult_ReadFailed);

    // The second band would still fail to read, so getting this error instead shows that the file
    // is opened before that.
    plugin.suites.folderPath += "missing\\";
    EXPECT_EQ(SystemErrorOf(attempt), ERROR_PATH_NOT_FOUND);
}

TEST(Export, AFailedWriteIsThrown) {
    const TemporaryFolder folder;
    const CFile file = CFile::AtPath(folder.GetPath(L"out.pfm"));
    CFilePort port{file, OpenMode::CreateNew};
    PFloatMapWriter writer{port, {2, 1}};
    CMemoryPixmap band{32, {2, 1}, 4};
    band.Erase();

    // Reopening the port for reading under the writer makes Windows refuse the write.
    port.Open(file, OpenMode::Read);
    EXPECT_EQ(SystemErrorOf([&] { writer.WriteBand(band); }), ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace Project
