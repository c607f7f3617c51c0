/*
 * Covers the cutting of an area into tiles and the stepwise processing of those tiles. The grid
 * tests compare the edges of each column with a list. The process tests log every pass as a letter
 * and a digit, so one string shows which steps were made, in which order, and that none was
 * repeated.
 */
#include "imaging/tiling/pix_process.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvix {
namespace {

TEST(PixGrid, CutsAnAreaAlongTheTileLines) {
    const struct {
        const char* why;
        IntRect tile;
        std::vector<int> edges;
    } cases[] = {
        {"from the corner", {10, 0, 50, 64}, {10, 50, 90, 100}},
        {"lines begin before the area", {0, 0, 64, 64}, {10, 64, 100}},
        {"lines begin after the area", {200, 0, 250, 64}, {10, 50, 100}},
        {"a line on each edge", {10, 0, 55, 64}, {10, 55, 100}},
        {"no line inside", {0, 0, 100, 64}, {10, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CPixGrid grid;
        // The tile gives only the spacing and position of the lines, which go on in both
        // directions. A tile from 200 to 250 has lines at 50 and 100 as well; the one at 100 is
        // the area's edge and adds no empty column. Downwards, the line at 64 cuts 60 to 70 into
        // two rows.
        grid.SetGrid({10, 60, 100, 70}, c.tile);
        ASSERT_EQ(grid.GetAllTiles(), (IntRect{0, 0, static_cast<int>(c.edges.size()) - 1, 2}));
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            EXPECT_EQ(grid.GetTileRect({column, 1}), (IntRect{c.edges[column], 64, c.edges[column + 1], 70}));
        }
    }
}

/// Two by two tiles, a to d, of two passes each.
class LoggingProcess final : public CPixProcess {
public:
    LoggingProcess() {
        SetGrid({0, 0, 15, 15}, IntPoint{10, 10});
        SetPassCount(2);
    }

    std::string log;

private:
    void DoPass(IntPoint tile, int pass) override { log += "abcd"[tile.y * 2 + tile.x] + std::to_string(pass); }
};

TEST(PixProcess, ResumesWhereItWasStoppedAndMakesEachStepOnce) {
    LoggingProcess process;
    CPixProcess::StepCount counter = 0;
    // The run stops after three steps and returns false, as work remains; it returns true once
    // everything is done.
    EXPECT_FALSE(process.Run(counter, [&](int) { return counter < 3; }));
    EXPECT_EQ(process.log, "a0a1b0");
    EXPECT_EQ(process.CountDone(), 3);
    EXPECT_EQ(process.CountRemaining(), 5);

    EXPECT_EQ(process.FinishTile({1, 1}), 2);
    // Tile d is finished out of turn, so this step goes back to the first one still open, b1.
    EXPECT_TRUE(process.StepAny());
    EXPECT_TRUE(process.Run(counter));
    // Only steps made by Run are added: three before and two now, though all eight are done.
    EXPECT_EQ(counter, 5);
    EXPECT_FALSE(process.StepAny());
    EXPECT_EQ(process.log, "a0a1b0d0d1b1c0c1");

    // A new grid starts the progress over but keeps the pass count: two tiles of two passes make
    // 4.
    process.SetGrid({0, 0, 15, 5}, IntPoint{10, 10});
    EXPECT_EQ(process.FinishAll(), 4);
}

}  // namespace
}  // namespace Orvix
