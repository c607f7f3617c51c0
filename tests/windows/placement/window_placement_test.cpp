/*
 * Pins down the stored form of a window placement and the rules for reading it back and changing
 * it. The expected record is written value by value, so a change in field order or width shows up
 * as different bytes.
 */
#include "windows/placement/window_placement.h"

#include "core/errors/exception.h"
#include "core/streams/container.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(WindowPlacement, IsStoredFieldByFieldInTheStreamsByteOrder) {
    WindowPlacement placement{7, {-80, 600}, {-50, 12}};
    placement.SetStateAndFrame(kWinState_Zoomed, {-1, 2, 3, 4});
    placement.fUserFrame = {5, 6, 70, 80};
    placement.fSlop = {9, 65000};

    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        CMemoryContainer expected;
        expected.SetByteOrder(order);
        // The version 1 and the length 60 come first. State, monitor, two frames, size and
        // position are 14 words of 4 bytes, 56 in all, and the slop adds 4.
        for (const int word : {1, 60, 4, 7, -1, 2, 3, 4, 5, 6, 70, 80, -80, 600, -50, 12}) {
            expected.WriteValue<std::int32_t>(word);
        }
        expected.WriteValue<std::uint16_t>(9);
        // Fits 16 bits only when unsigned.
        expected.WriteValue<std::uint16_t>(65000);

        CMemoryContainer written;
        written.SetByteOrder(order);
        placement.Write(written);
        EXPECT_TRUE(std::ranges::equal(written.GetBytes(), expected.GetBytes()));

        WindowPlacement read;
        expected.SetPosition(0);
        read.Read(expected);
        EXPECT_EQ(read, placement);

        // A whole record has 8 + 60 = 68 bytes, so this cuts off the last one.
        expected.SetLength(67);
        expected.SetPosition(0);
        EXPECT_THROW(read.Read(expected), CError);
    }
}

TEST(WindowPlacement, SkipsARecordOfAnotherVersionAndStartsAfresh) {
    CMemoryContainer stream;
    stream.WriteValue<std::uint32_t>(2);
    stream.WriteValue<std::uint32_t>(10);
    // The header promises 10 bytes and 13 follow, so skipping by the stated length leaves 3.
    stream.Skip(13);
    stream.SetPosition(0);

    WindowPlacement placement{kWinState_Maximized, {1, 2, 3, 4}};
    placement.Read(stream);
    EXPECT_EQ(placement, (WindowPlacement{0, {-100, -100}, {0, 0}}));
    EXPECT_EQ(stream.GetRemaining(), 3u);
}

TEST(WindowPlacement, ANewRequestKeepsTheFramesAndTakesOnlyTheSizeThatItLacks) {
    WindowPlacement placement{kWinState_Normal, {1, 2, 3, 4}};
    placement.fSlop = {};
    placement.Set(1, {0, -60}, {10, 20});
    // Of the size 0 by -60 only the 0 counts as missing and becomes 300; -60 is a percentage and
    // stays.
    placement.FillSize({300, 200});

    EXPECT_EQ(placement.fState, kWinState_Default);
    EXPECT_EQ(placement.fLastFrame, (IntRect{1, 2, 3, 4}));
    EXPECT_EQ(placement.fSize, (IntPoint{300, -60}));
    EXPECT_EQ(placement.fSlop, (Point<std::uint16_t>{2, 2}));
}

}  // namespace
}  // namespace Orvix
