/*
 * Feeds mutated piece records to the parser and calls the getters, whose results are ignored
 * because only a fault matters.
 */
#include "engine/sources/piece.h"

#include "tests/support/mutations.h"

namespace Project {
namespace {

TEST(PieceMutations, AreReadWithoutFault) {
    // The seeds include percent escapes, a four-byte UTF-8 character, negative and huge corners
    // and a field after the line break.
    const std::vector<std::string> seeds{
        "fHeight\t480\tfWidth\t640\tfDepth\t16\tfLayerID\t7\tfAspectRatio\t1.5\tfCameraID\tBox 5\t"
        "fExposure\t0.25\tfAperture\t5\tfISOValue\t100\tfConnectedTo\t3\t\n",
        "fName\tC:%5cshots\\a%20b%C3%A9.jpg\tfCorners\t0 0 640.5 0 640.5 480 0 480\tfWidth\t640\tfHeight\t480\t",
        "fFullName\t%F0%9F%98%80\tfCorners\t-10 -20 30000 -20 70000 1e9 -1e9 40\t\nfWidth\t1\t",
    };
    Orvix::FeedMutations<Orvix::NothingThrown>(seeds, [](std::string_view text) {
        // A new piece for each text keeps the fields of one record out of the next.
        LXPiece piece;
        piece.ParseRecord(text);
        (void)piece.GetBounds();
        (void)piece.GetFullName();
        (void)piece.GetExposureValue();
        (void)piece.IsTransformed();
    });
}

}  // namespace
}  // namespace Project
