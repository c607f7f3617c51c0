/*
 * Stores two placements in both byte orders, feeds mutated copies of the bytes back through Read,
 * and expects each copy either to be refused with a CError or to open a frame without a negative
 * side.
 */
#include "windows/placement/frame_arithmetic.h"

#include "core/errors/exception.h"
#include "core/streams/container.h"
#include "tests/support/mutations.h"

#include <cstring>

namespace Orvix {
namespace {

constexpr IntRect kWorkArea{0, 40, 1004, 744};
constexpr Insets kFrame{5, 25, 5, 5};

std::string Stored(const WindowPlacement& placement, ByteOrder order) {
    CMemoryContainer record;
    record.SetByteOrder(order);
    placement.Write(record);
    const auto bytes = record.GetBytes();
    // The length is passed along because the record holds zero bytes, at which a plain C string
    // would end.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(PlacementMutations, AreRefusedOrOpenAPossibleFrame) {
    // One seed carries a stored user frame, the other a request in pixels and percentages, so that
    // mutations reach both ways of finding a frame.
    WindowPlacement zoomed{kWinState_Zoomed, {-1, 2, 300, 400}};
    zoomed.fUserFrame = {5, 6, 70, 80};
    const WindowPlacement asking{7, {-80, 600}, {-50, 12}};
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        SCOPED_TRACE(order == ByteOrder::LittleEndian ? "little-endian" : "big-endian");
        FeedMutations<CError>({Stored(zoomed, order), Stored(asking, order)}, [&](std::string_view bytes) {
            CMemoryContainer record;
            record.SetByteOrder(order);
            record.Write(std::as_bytes(std::span{bytes}));
            // Writing leaves the position at the end, so it goes back to the start for Read.
            record.SetPosition(0);
            WindowPlacement placement;
            placement.Read(record);
            const IntRect frame = GetOpeningFrame(placement, kWorkArea, kFrame);
            ASSERT_GE(frame.GetWidth(), 0);
            ASSERT_GE(frame.GetHeight(), 0);
        });
    }
}

}  // namespace
}  // namespace Orvix
