#include "host/images/jpeg/jpeg_scans.h"

#include "host/images/jpeg/jpeg_writer.h"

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

TEST(JpegScans, TellsTheFilesThatADecoderMustHoldWhole) {
    const std::string all = "\x01\x00\x02\x11\x03\x11"s;
    const std::string brightness = "\x01\x00"s;
    // An APP1 segment whose bytes look like the start of a scan, as a thumbnail's do.
    const std::string thumbnail = "\xFF\xE1\0\x06\xFF\xDA\x01\x01"s;
    const Image picture{{20, 20, Colors::Rgb}};
    const struct {
        const char* why;
        std::string file;
        bool expected;
    } cases[] = {
        {"sequential", MakeHeaders('\xC0', all), false},
        {"sequential, a scan for each component", MakeHeaders('\xC0', brightness), true},
        {"extended sequential, a scan for each component", MakeHeaders('\xC1', brightness), true},
        {"progressive", MakeHeaders('\xC2', all), true},
        {"sequential after a segment that holds a scan's marker", MakeHeaders('\xC0', all, thumbnail), false},
        {"progressive after fill bytes", MakeHeaders('\xC2', all, "\xFF\xFF"s), true},
        {"written sequential", WriteJpeg(picture, {}), false},
        {"written progressive", WriteJpeg(picture, {.scans = JpegSettings::Scans::Progressive}), true},
        {"cut before its scan", MakeHeaders('\xC2', all).substr(0, 20), false},
        {"a scan before any frame", "\xFF\xD8\xFF\xDA\0\x08\x01\x01\0\0\x3F\0"s, false},
        {"a length past the end", "\xFF\xD8\xFF\xC2\xFF\xFF\x08"s, false},
        {"PNG", "\x89PNG\r\n\x1A\n"s, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasSeveralScans(c.file), c.expected) << c.why;
    }
}

TEST(JpegScansMutations, AreAnsweredWithoutReadingPastTheEnd) {
    const std::string all = "\x01\x00\x02\x11\x03\x11"s;
    Orvix::FeedMutations<Orvix::NothingThrown>({MakeHeaders('\xC2', all), MakeHeaders('\xC0', "\x01\x00"s)},
                                               [](std::string_view file) { (void)HasSeveralScans(file); });
}

}  // namespace
}  // namespace StandIn
