/*
 * Checks the arithmetic that shrinks a picture to a limit, and the matching of sources to document
 * layers by name. The second test runs a PSourceReader on a FakePlugin set up afresh from each
 * case, then compares the host error and the layer indices the plugin recorded in the order of its
 * sources.
 */
#include "engine/sources/source_reader.h"

#include "tests/engine/fake_plugin.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

using Orvix::CStr;
using Orvix::IntPoint;

TEST(SourceReader, FitsOneSideAndKeepsAPixelOfTheOther) {
    // Nothing is enlarged, and only the chosen side is held to 1280: 2560 x 4000 fitted by width
    // keeps a height of 2000. For 30000 x 2 the height would come to 0.085 and is held at 1.
    const struct {
        IntPoint size;
        FitSide side;
        IntPoint fitted;
    } cases[] = {
        {{4000, 3000}, FitSide::Longer, {1280, 960}},  {{3000, 4000}, FitSide::Longer, {960, 1280}},
        {{1000, 800}, FitSide::Longer, {1000, 800}},   {{6000, 4000}, FitSide::Longer, {1280, 853}},
        {{2560, 4000}, FitSide::Width, {1280, 2000}},  {{4000, 1000}, FitSide::Height, {4000, 1000}},
        {{4000, 2560}, FitSide::Height, {2000, 1280}}, {{30000, 2}, FitSide::Longer, {1280, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitSize(c.size, 1280, c.side), c.fitted) << c.size.x << " x " << c.size.y;
    }
}

TEST(SourceReader, PairsEachSourceWithALayerOfItsName) {
    using Layers = std::vector<std::optional<int>>;
    const auto accents = [](int count) { return CStr::CStrFromChar(U'\u00E9', count); };
    // Layers of equal names are used up in order, so the second "a" takes index 1. The accented
    // name is matched by its first 63 characters, which is layer 1 and not the full name in layer
    // 0.
    const struct {
        const char* why;
        std::vector<CStr> sources;
        std::vector<CStr> layers;
        /// Empty for an error.
        Layers read;
    } cases[] = {
        {"any order", {"C:\\x\\b", "a"}, {"a", "other", "b"}, {2, 0}},
        {"equal names", {"a", "b", "a"}, {"a", "a", "b"}, {0, 2, 1}},
        {"63 characters, not bytes", {accents(70)}, {accents(70), accents(63)}, {1}},
        {"a flat document", {"a"}, {"Background"}, {std::nullopt}},
        {"no such layer", {"a"}, {"b", "c"}, {}},
        {"too few of a name", {"a", "a"}, {"a", "b"}, {}},
        {"two sources in one layer", {"a", "b"}, {"a"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FakePlugin plugin{{4, 4}, {1, 8}, 0};
        plugin.layerNames = c.layers;
        for (const CStr& name : c.sources) {
            plugin.sources.emplace_back().ParseRecord(("fFullName\t" + name).GetBytes());
        }

        const auto error = HostErrorOf([&] { PSourceReader{plugin}.ReadScaledCopies({2, 2}); });
        // A failing case must leave no reads at all, even where its first source has a layer, so
        // the pairing has to be complete before the first read.
        EXPECT_EQ(error, c.read.empty() ? std::optional{-50} : std::nullopt);
        EXPECT_EQ(plugin.reads, c.read);
    }
}

}  // namespace
}  // namespace Project
