#include "imaging/png/png_decoder.h"

#include "core/errors/exception.h"
#include "core/resources/resource_file.h"
#include "tests/support/mutations.h"

namespace Orvix {
namespace {

std::string LoadFixture(const char* name) {
    const CMemoryContainer file{CResourceFile{}.LoadResourceByName("PNGf", name).value()};
    const auto bytes = file.GetBytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whether the header asks for more than a few million pixels. The decoder takes up to a billion, and fills what the
/// data lacks with zeros: that costs memory and time, but tells nothing of the parser.
bool AsksForAHugeImage(std::string_view bytes) {
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kHeight = 20;
    constexpr std::uint64_t kMaxPixelCount = 1 << 22;
    if (bytes.size() < kHeight + 4) return false;
    const auto read = [&](std::size_t at) {
        std::uint64_t number = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
        }
        return number;
    };
    return read(kWidth) * read(kHeight) > kMaxPixelCount;
}

TEST(PNGMutations, AreRefusedOrDecoded) {
    std::vector<std::string> seeds;
    for (const char* name :
         {"grey", "grey_key_adam7", "grey_alpha", "palette_alpha_adam7", "rgba", "rgb_key_adam7", "small_adam7"}) {
        seeds.push_back(LoadFixture(name));
    }
    FeedMutations<CError>(seeds, [](std::string_view bytes) {
        if (AsksForAHugeImage(bytes)) return;
        CMemoryContainer file;
        file.Write(std::as_bytes(std::span{bytes}));
        file.SetPosition(0);
        (void)CPNGDecoder::DecodeFromStart(file);
    });
}

}  // namespace
}  // namespace Orvix
