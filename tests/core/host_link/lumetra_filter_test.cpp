#include "core/host_link/lumetra_filter.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using namespace Lumetra;

class LumetraFilter : public testing::Test {
protected:
    using Found = std::pair<const ChannelRecord*, const ChannelRecord*>;

    LumetraFilter() {
        block.document = &document;
        block.channelPortProcs = &channelPortProcs;
        filter.CallParameters(&block);
    }
    Found Find(int layerIndex) const {
        const auto found = filter.FindChannelDescriptors(layerIndex);
        return {found.channels, found.transparency};
    }

    TableHeader channelPortProcs;
    DocumentRecord document{.version = 4};
    FilterBlock block;
    CLumetraFilter filter;
};

TEST_F(LumetraFilter, FindsLayersOnlyWhereTheDocumentHasThem) {
    const ChannelRecord color, alpha;
    const LayerRecord second{.channels = &color, .transparency = &alpha};
    const LayerRecord first{.next = &second};
    document.layers = &first;

    EXPECT_EQ(filter.GetLayerCount(), 2);
    EXPECT_EQ(Find(1), Found(&color, &alpha));
    for (const int index : {2, 999, -3, kLayer_None}) {
        EXPECT_EQ(filter.GetLayer(index), nullptr);
        EXPECT_EQ(Find(index), Found{});
    }

    block.channelPortProcs = nullptr;
    EXPECT_EQ(Find(1), Found{});
    document.version = 1;
    EXPECT_EQ(filter.GetLayerCount(), 0);
}

TEST_F(LumetraFilter, PrefersTheCompositeThenTheMaskThenTheOtherChannels) {
    const ChannelRecord other{.isTarget = true}, extra{.isTarget = true}, mask{.isTarget = true}, alpha;
    ChannelRecord green;
    const ChannelRecord red{.next = &green}, firstOther{.next = &other};
    document.targetChannels = &red;
    document.targetTransparency = &alpha;
    document.otherChannels = &firstOther;
    document.extraChannel = &extra;

    document.version = 3;
    EXPECT_EQ(Find(kLayer_Target), Found(&other, nullptr));
    document.version = 4;
    EXPECT_EQ(Find(kLayer_Target), Found(&extra, nullptr));
    document.targetLayerMask = &mask;
    EXPECT_EQ(Find(kLayer_Target), Found(&mask, nullptr));
    green.isTarget = true;
    EXPECT_EQ(Find(kLayer_Target), Found(&green, &alpha));

    document.mergedTransparency = &alpha;
    EXPECT_EQ(Find(kLayer_Merged), Found(&other, nullptr));
    document.mergedChannels = &red;
    EXPECT_EQ(Find(kLayer_Merged), Found(&red, &alpha));
}

TEST_F(LumetraFilter, KnowsTheChannelsAndBytesOfAMode) {
    const struct {
        std::int16_t mode;
        int channels, bytes;
    } cases[] = {{0, 1, 0},  {3, 3, 1},  {4, 4, 1},  {10, 1, 2}, {11, 3, 2},
                 {16, 3, 4}, {17, 1, 4}, {18, 1, 1}, {-1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        block.imageMode = ImageMode{c.mode};
        EXPECT_EQ(filter.GetChannelCount(), c.channels);
        EXPECT_EQ(filter.GetBytesPerChannel(), c.bytes);
    }
}

TEST_F(LumetraFilter, TakesTheFloatOriginFromTheCoordinatesInUse) {
    LargeDocumentRecord large{.filterRect = {.top = 10, .left = 20}, .floatPosition = {70'000, 80'000}};
    block.largeDocument = &large;
    block.filterRect = {.top = 1, .left = 2};
    block.floatPosition = {.vertical = 30, .horizontal = 50};

    EXPECT_EQ(filter.GetFloatOrigin(), (IntPoint{48, 29}));
    filter.SetLargeDocument(true);
    EXPECT_EQ(filter.GetFloatOrigin(), (IntPoint{79'980, 69'990}));
    block.isFloating = true;
    EXPECT_EQ(filter.GetFloatOrigin(), (IntPoint{80'000, 70'000}));
}

}  // namespace
}  // namespace Orvix
