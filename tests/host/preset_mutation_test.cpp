/*
 * Feeds mutated encodings of two presets to the decoder and demands that whatever it accepts
 * settles at once: saving what was read, reading that and saving again must give the same bytes.
 */
#include "host/suites/toning_presets.h"

#include "tests/support/mutations.h"

namespace StandIn {
namespace {

using Lumetra::ToningParams;

TEST(PresetMutations, AreRefusedOrReadAsTheyWouldBeSaved) {
    ToningParams characterful{.method = Lumetra::ToningMethod::LocalAdaptation,
                              .exposure = 0.5f,
                              .radius = 40,
                              .vibrance = 30,
                              .highlights = -40,
                              .curvePointCount = 3,
                              .curvePoints = {{0, 0}, {140, 120}, {255, 255}},
                              .removesGhosts = true};
    characterful.isCorner[1] = 1;
    const ToningParams plain{.gamma = 2.2f, .curvePointCount = 16};

    const auto readBack = [](std::string_view bytes) {
        const std::optional<ToningParams> params = DecodePreset(bytes);
        // A refusal is a valid outcome, so only bytes that decode are held to the round trip.
        if (!params) return;
        // This may differ from the mutated bytes, which are not compared; from here on the
        // encoding must stay fixed.
        const std::string saved = EncodePreset(*params);
        const std::optional<ToningParams> again = DecodePreset(saved);
        ASSERT_TRUE(again && EncodePreset(*again) == saved);
    };
    Orvix::FeedMutations<Orvix::NothingThrown>({EncodePreset(characterful), EncodePreset(plain)}, readBack);
}

}  // namespace
}  // namespace StandIn
