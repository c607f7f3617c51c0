/*
 * Drives a container's reading, writing and positioning, over memory of its own and over a block
 * that the test holds. Values go in through typed calls and are compared as plain byte lists, so
 * both the byte order and the exact length are checked. The block is also changed and measured
 * directly, behind the stream's back.
 */
#include "core/streams/container.h"

#include "core/errors/exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Orvix {
namespace {

std::vector<int> BytesOf(const CContainer& container) {
    std::vector<int> bytes;
    for (const std::byte byte : container.GetBytes()) {
        bytes.push_back(std::to_integer<int>(byte));
    }
    return bytes;
}

TEST(Container, StoresIntegersInItsByteOrderAndPassesItToNestedRecords) {
    CMemoryContainer stream{16};
    stream.WriteValue<std::uint16_t>(258);
    stream.SetByteOrder(ByteOrder::BigEndian);
    stream.WriteValue<std::int32_t>(-2);
    // 258 is 0x0102 and goes in low byte first; after the switch, -2 goes in high byte first.
    EXPECT_EQ(BytesOf(stream), (std::vector{2, 1, 255, 255, 255, 254}));

    stream.SetPosition(2);
    CMemoryContainer record = stream.ReadIntoContainer(4);
    // Had the record not taken over the big-endian order, these bytes would read as -16777217.
    EXPECT_EQ(record.ReadValue<std::int32_t>(), -2);
    // Reading four bytes from position 2 left the stream at its end, so this appends. The record
    // is written whole although its own position is at its end.
    stream.WriteContainer(record);
    EXPECT_EQ(BytesOf(stream), (std::vector{2, 1, 255, 255, 255, 254, 255, 255, 255, 254}));
}

TEST(Container, GoingPastTheEndThrowsAndMovesNothing) {
    CMemoryBlock block{4, std::byte{7}};
    CBlockContainer stream{block};
    stream.SkipRead(1);

    EXPECT_THROW(stream.ReadValue<std::uint32_t>(), CError);
    EXPECT_THROW(stream.SetPosition(5), CError);
    // Position 1 plus SIZE_MAX wraps round to 0, so a check on the plain sum would let this pass.
    EXPECT_THROW(stream.SkipRead(SIZE_MAX), CError);
    EXPECT_THROW(stream.ReadIntoContainer(SIZE_MAX), CError);
    EXPECT_EQ(stream.GetPosition(), 1u);

    block.Free();
    EXPECT_THROW(stream.ReadValue<std::uint8_t>(), CError);
}

TEST(Container, WritingOverwritesThenGrowsAndGapsAreZero) {
    CMemoryBlock block{4, std::byte{7}, 16};
    CBlockContainer stream{block};
    stream.SetPosition(3);
    stream.SetLength(1);
    EXPECT_EQ(stream.GetPosition(), 1u);

    // Skipping may go past the end. The write at 3 then fills bytes 1 and 2 with zeros, not with
    // the sevens that stood there before the cut.
    stream.Skip(2);
    stream.WriteValue<std::uint8_t>(9);
    EXPECT_EQ(BytesOf(stream), (std::vector{7, 0, 0, 9}));
    // The source is the stream's own memory, which has to grow from 4 to 6 bytes during the write.
    // The result is 7, 0, 7, 0, 0, 9 before the last byte is copied to the front.
    stream.WriteAt(stream.GetBytes(), 2);
    stream.WriteAt(stream.GetBytes().last(1), 0);
    EXPECT_EQ(BytesOf(stream), (std::vector{9, 0, 7, 0, 0, 9}));
    EXPECT_EQ(block.GetSize(), 6u);
}

}  // namespace
}  // namespace Orvix
