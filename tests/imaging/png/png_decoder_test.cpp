/*
 * Decodes small fixture files and compares each sample with a formula, then feeds the decoder
 * files that are patched, cut short or damaged. Fixtures are resources of the test module; those
 * to be altered are loaded into a container, patched at fixed offsets and decoded from the start.
 * GetOutcome turns the result, be it a picture, nothing or an error, into one word that a table
 * can list. A further test decodes the named images of several resource types in the module.
 */
#include "imaging/png/png_decoder.h"

#include "core/errors/exception.h"
#include "core/resources/resource_file.h"
#include "imaging/png/png_resources.h"
#include "tests/imaging/samples.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// Offsets in a file.
constexpr std::size_t kHeaderLength = 8;
// The signature takes 8 bytes and the chunk's length 4, so its type lies at 12 and its 13 bytes of
// data from 16 to 28. The checksum follows at 29 and the next chunk at 33.
constexpr std::size_t kHeaderType = 12;
constexpr std::size_t kWidth = 16;
constexpr std::size_t kHeight = 20;
constexpr std::size_t kDepth = 24;
constexpr std::size_t kColorType = 25;
constexpr std::size_t kFilterMethod = 27;
constexpr std::size_t kHeaderChecksum = 29;
constexpr std::size_t kSecondChunk = 33;

// Alpha is tabulated as channel 3 even for grey pictures, which have no channels 1 and 2.
constexpr int kAlphaChannel = 3;

/// The picture that fixtures/make-fixtures encodes.
std::uint8_t SampleAt(int x, int y, int channel) {
    // The pixel (1, 0), for example, has 7, 74 and 141 in its first three channels.
    return (7 * x * x + 29 * y + 13 * x * y * (channel + 1) + 67 * channel) % 256;
}

// The colour of pixel (1, 0) is the transparent one. A single channel that differs makes a pixel
// opaque: in grey the key is 7, so the 0 at (0, 0) gives 255.
std::uint8_t KeyedAlphaAt(int x, int y, int colorCount) {
    for (int channel = 0; channel < colorCount; ++channel) {
        if (SampleAt(x, y, channel) != SampleAt(1, 0, channel)) return 255;
    }
    return 0;
}

// Lists the samples row by row, the order in which ReadPlane returns them. The argument is a
// channel for SampleAt but the number of colours for KeyedAlphaAt.
template <class Formula>
std::vector<std::uint8_t> Tabulate(IntPoint size, Formula formula, int argument) {
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            samples.push_back(formula(x, y, argument));
        }
    }
    return samples;
}

CMemoryContainer LoadFixture(const char* name) {
    return CMemoryContainer{CResourceFile{}.LoadResourceByName("PNGf", name).value()};
}

// The chunk's checksum is not brought up to date. The tests depend on the decoder not refusing a
// file for that, which the "checksum" case confirms.
void Patch(CContainer& file, std::size_t offset, const std::vector<std::uint8_t>& bytes) {
    file.WriteAt(std::as_bytes(std::span{bytes}), offset);
}

/// "image", "null", or the last word of the error's key.
std::string GetOutcome(CContainer& file) {
    try {
        return CPNGDecoder::DecodeFromStart(file) ? "image" : "null";
    } catch (const CError& error) {
        const std::string message{error.GetMessage().GetBytes()};
        // The key is what stands before the first '=', or the whole message if there is none. If
        // the key has no '/', rfind gives npos, and adding 1 wraps to 0, so the whole key is
        // returned.
        const std::string key = message.substr(0, message.find('='));
        return key.substr(key.rfind('/') + 1);
    }
}

TEST(PNGDecoder, DecodesEveryColorTypeFilterAndInterlacingExactly) {
    enum class Alpha { None, Key, Channel };
    const struct {
        std::vector<const char*> names;
        int colorCount;
        Alpha alpha;
        // The two smallest pictures leave interlacing passes empty. The second and third Adam7
        // passes begin at column 4 and row 4, so 3 by 3 pixels have nothing for them, and a single
        // pixel fills only the first pass.
        IntPoint size{13, 11};
    } cases[] = {
        {{"grey", "grey_adam7"}, 1, Alpha::None},
        {{"grey_key", "grey_key_adam7"}, 1, Alpha::Key},
        {{"grey_alpha", "grey_alpha_adam7"}, 1, Alpha::Channel},
        {{"rgb", "rgb_adam7", "palette", "palette_adam7"}, 3, Alpha::None},
        {{"rgb_key", "rgb_key_adam7", "palette_key"}, 3, Alpha::Key},
        {{"rgba", "rgba_adam7", "palette_alpha", "palette_alpha_adam7"}, 3, Alpha::Channel},
        {{"small_adam7"}, 3, Alpha::None, {3, 3}},
        {{"dot_adam7"}, 1, Alpha::None, {1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<std::uint8_t>> planes;
        for (int channel = 0; channel < c.colorCount; ++channel) {
            planes.push_back(Tabulate(c.size, SampleAt, channel));
        }
        // Alpha comes after the colours, as the last plane. Palette files are expected as three
        // colour planes, not as indices.
        if (c.alpha == Alpha::Key) planes.push_back(Tabulate(c.size, KeyedAlphaAt, c.colorCount));
        if (c.alpha == Alpha::Channel) planes.push_back(Tabulate(c.size, SampleAt, kAlphaChannel));

        for (const char* name : c.names) {
            SCOPED_TRACE(name);
            const auto pixmap = LoadPNGResourceByName("PNGf", name);
            ASSERT_TRUE(pixmap);
            ASSERT_EQ(pixmap->GetSize(), c.size);
            // The loop below indexes the expected planes by the pixmap's own count, so the two
            // must agree before it starts.
            ASSERT_EQ(pixmap->GetPlaneCount(), std::ssize(planes));
            for (int plane = 0; plane < pixmap->GetPlaneCount(); ++plane) {
                EXPECT_EQ(ReadPlane<std::uint8_t>(*pixmap, plane), planes[plane]) << "plane " << plane;
            }
        }
    }
}

TEST(PNGDecoder, FindsAndDecodesEveryNamedImageOfTheModule) {
    const auto load = [](HMODULE, const char* type, char* name, LONG_PTR) -> BOOL {
        // A numbered resource has no string behind its name, so this must be ruled out before the
        // name is read as text. The 16-bit picture is left out because the decoder refuses its
        // depth. Returning TRUE keeps the enumeration going.
        if (IS_INTRESOURCE(name) || std::string_view{name} == "RGB_16_BITS") return TRUE;
        EXPECT_NO_THROW(EXPECT_TRUE(LoadPNGResourceByName(type, name)) << type << " " << name) << type << " " << name;
        return TRUE;
    };
    for (const char* type : {"PNGf", "PICn", "PICp", "PICr", "PICi", "PICd"}) {
        // The enumeration also fails if a type has no resources at all, so each type must have at
        // least one.
        EXPECT_TRUE(::EnumResourceNamesA(GetModuleInstance(), type, load, 0)) << type;
    }
}

TEST(PNGDecoder, NamesWhatIsWrongWithAFile) {
    // The fixture has 4 bytes per pixel. With a width of 1 and a height of 2^30 - 1, the pixels
    // alone come to 2^32 - 4 bytes and would still fit in 32 bits; one filter byte per row takes
    // the total past that. An unknown colour type yields no picture rather than an error.
    const struct {
        const char* why;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
        const char* expected;
    } cases[] = {
        {"signature", 7, {0}, "InvalidSig"},
        {"another chunk first", kHeaderType, {'t', 'E', 'X', 't'}, "InvalidHeader"},
        {"short header", kHeaderLength, {0, 0, 0, 12}, "InvalidHeader"},
        {"filter method", kFilterMethod, {1}, "InvalidHeader"},
        {"65536 squared wraps to 0", kWidth, {0, 1, 0, 0, 0, 1, 0, 0}, "InvalidHeader"},
        {"no rows, but a negative width", kWidth, {255, 255, 255, 255, 0, 0, 0, 0}, "InvalidHeader"},
        {"the filter bytes tip it over", kWidth, {0, 0, 0, 1, 0x3F, 255, 255, 255}, "InvalidHeader"},
        {"4 bits", kDepth, {4}, "InvalidDepth"},
        {"a chunk of 4 GB", kSecondChunk, {255, 255, 255, 255}, "EndOfData"},
        {"unknown colour type", kColorType, {5}, "null"},
        {"checksum", kHeaderChecksum, {1, 2, 3, 4}, "image"},
    };
    for (const auto& c : cases) {
        // Loaded anew for every case, so that patches do not add up.
        CMemoryContainer file = LoadFixture("rgba");
        Patch(file, c.offset, c.bytes);
        EXPECT_EQ(GetOutcome(file), c.expected) << c.why;
    }

    CMemoryContainer deep = LoadFixture("rgb_16_bits");
    EXPECT_EQ(GetOutcome(deep), "InvalidDepth");
}

TEST(PNGDecoder, RowsThatTheDataLacksAreZero) {
    CMemoryContainer file = LoadFixture("grey");
    Patch(file, kHeight, {0, 0, 0, 20});
    std::vector<std::uint8_t> expected = Tabulate({13, 11}, SampleAt, 0);
    // The file holds 13 * 11 = 143 samples but now claims 260; resize adds the missing 117 as
    // zeros.
    expected.resize(13 * 20);
    EXPECT_EQ(ReadPlane<std::uint8_t>(*CPNGDecoder::DecodeFromStart(file)), expected);
}

// The checked build ends the test at the first access outside a row or a table.
TEST(PNGDecoder, SurvivesACutOrADamagedByteAnywhere) {
    for (const char* name : {"rgba", "rgb_key_adam7", "palette_alpha_adam7"}) {
        const CMemoryContainer whole = LoadFixture(name);
        for (std::size_t offset = 0; offset < whole.GetLength(); ++offset) {
            SCOPED_TRACE(testing::Message{} << name << " at " << offset);
            CMemoryContainer cut = whole;
            cut.SetLength(offset);
            // This holds for every length short of the whole, so even a file that lacks only its
            // last byte is refused.
            EXPECT_EQ(GetOutcome(cut), "EndOfData");

            // These would only ask for hundreds of megabytes.
            if (offset / 2 == kWidth / 2 || offset / 2 == kHeight / 2) continue;
            // The high two bytes of the width and of the height, at 16, 17, 20 and 21, never get
            // here. For the rest, a picture, nothing and a CError are all accepted, since
            // GetOutcome turns each into text; any other exception fails the test.
            for (const std::uint8_t flipped : {0x01, 0x02, 0x04, 0xFF}) {
                CMemoryContainer damaged = whole;
                Patch(damaged, offset, {std::to_integer<std::uint8_t>(whole.GetBytes()[offset] ^ std::byte{flipped})});
                EXPECT_NO_THROW(GetOutcome(damaged));
            }
        }
    }
}

}  // namespace
}  // namespace Orvix
