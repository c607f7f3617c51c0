#include "host/images/jpeg/jpeg_scans.h"

#include "bench/jpeg/jpeg_writer.h"

#include "tests/support/mutations.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

using namespace std::string_literals;

/// The start of a file of one pixel in three components, up to its first scan, which holds `scanComponents`.
std::string MakeHeaders(char frameMarker, const std::string& scanComponents, const std::string& before = "") {
    const std::string frame = "\x08\0\x01\0\x01\x03\x01\x11\0\x02\x11\x01\x03\x11\x01"s;
    const std::string scan = static_cast<char>(scanComponents.size() / 2) + scanComponents + "\0\x3F\0"s;
    return "\xFF\xD8"s + before + "\xFF"s + frameMarker + '\0' + static_cast<char>(frame.size() + 2) + frame +
           "\xFF\xDA\0"s + static_cast<char>(scan.size() + 2) + scan;
}

TEST(JpegScans, FindTheFirstScanOfTheFilesThatADecoderMustHoldWhole) {
    const std::string all = "\x01\x00\x02\x11\x03\x11"s;
    const std::string brightness = "\x01\x00"s;
    // An APP1 segment whose bytes look like the start of a scan, as a thumbnail's do.
    const std::string thumbnail = "\xFF\xE1\0\x06\xFF\xDA\x01\x01"s;
    // The start of the image, a frame header of 19 bytes, and a scan header of 14 for all components or of 10 for one.
    constexpr std::size_t kAllEnd = 2 + 19 + 14;
    constexpr std::size_t kOneEnd = 2 + 19 + 10;
    const struct {
        const char* why;
        std::string file;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"sequential", MakeHeaders('\xC0', all), std::nullopt},
        {"sequential, a scan for each component", MakeHeaders('\xC0', brightness), kOneEnd},
        {"extended sequential, a scan for each component", MakeHeaders('\xC1', brightness), kOneEnd},
        {"progressive", MakeHeaders('\xC2', all), kAllEnd},
        {"sequential after a segment that holds a scan's marker", MakeHeaders('\xC0', all, thumbnail), std::nullopt},
        {"progressive after a segment that holds a scan's marker", MakeHeaders('\xC2', all, thumbnail),
         kAllEnd + thumbnail.size()},
        {"progressive after fill bytes", MakeHeaders('\xC2', all, "\xFF\xFF"s), kAllEnd + 2},
        {"cut before its scan", MakeHeaders('\xC2', all).substr(0, 20), std::nullopt},
        {"a scan before any frame", "\xFF\xD8\xFF\xDA\0\x08\x01\x01\0\0\x3F\0"s, std::nullopt},
        {"a length past the end", "\xFF\xD8\xFF\xC2\xFF\xFF\x08"s, std::nullopt},
        {"PNG", "\x89PNG\r\n\x1A\n"s, std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindSeveralScans(c.file), c.expected) << c.why;
    }

    const Image picture{{20, 20, Colors::Rgb}};
    EXPECT_FALSE(FindSeveralScans(WriteJpeg(picture, {})));
    EXPECT_TRUE(FindSeveralScans(WriteJpeg(picture, {.scans = JpegSettings::Scans::Progressive})));
}

TEST(JpegScansMutations, AreAnsweredWithoutReadingPastTheEnd) {
    const std::string all = "\x01\x00\x02\x11\x03\x11"s;
    Orvix::FeedMutations<Orvix::NothingThrown>({MakeHeaders('\xC2', all), MakeHeaders('\xC0', "\x01\x00"s)},
                                               [](std::string_view file) { (void)FindSeveralScans(file); });
}

}  // namespace
}  // namespace StandIn
