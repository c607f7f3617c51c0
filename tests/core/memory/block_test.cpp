#include "core/memory/block.h"

#include "core/base/scope_exit.h"
#include "core/errors/system_error.h"
#include "core/memory/pointer_block.h"
#include "core/memory/virtual_heap_link.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvix {
namespace {

std::span<const std::byte> BytesOf(std::string_view text) {
    return std::as_bytes(std::span{text});
}

std::string_view TextOf(const CBlock& block) {
    return {block.As<char>().data(), block.GetSize()};
}

/// Notes how much room was asked for, and frees nothing.
class CRoomRecorder final : public IVirtualHeapLink {
public:
    bool MakeRoom(std::size_t byteCount) override {
        requests.push_back(byteCount);
        return true;
    }
    void SetChunkAllocator(std::unique_ptr<CVirtualAllocator>) override {}
    void SetMemoryLimit(std::uint64_t) override {}
    bool HasScratchFiles() override { return false; }
    void SetUpScratchFiles(std::span<const std::uint32_t>) override {}

    std::vector<std::size_t> requests;
};

std::vector<std::size_t> gCapacities;

void* RecordCapacity(void* memory, std::size_t capacity) {
    gCapacities.push_back(capacity);
    return ReallocateMemory(memory, capacity);
}

TEST(Block, ReallocatesOnlyWhenTheRoundedCapacityChanges) {
    gCapacities.clear();
    CBlockT<RecordCapacity, FreeMemory> block{0, 16};
    for (const std::size_t size : {1, 16, 17, 32, 20, 3}) {
        block.SetSize(size);
    }
    EXPECT_EQ(gCapacities, (std::vector<std::size_t>{16, 32, 16}));
    block.ShrinkBy(100);
    EXPECT_EQ(block.GetData(), nullptr);
}

TEST(Block, InsertsRemovesAndAssignsEvenItsOwnBytes) {
    CPointerBlock block;
    block.InsertBytes(0, BytesOf("ad"));
    block.InsertBytes(1, BytesOf("bc"));
    const CPointerBlock copy = block;
    block.InsertBytes(1, block.GetBytes());
    EXPECT_EQ(TextOf(block), "aabcdbcd");
    block.RemoveBytes(2, 3);
    block.CopyBetween(0, copy, 2, 2);
    EXPECT_EQ(TextOf(block), "cdbcd");
    block.AssignFromBlock(block, 2, 3);
    EXPECT_EQ(TextOf(block), "bcd");
    EXPECT_EQ(TextOf(copy), "abcd");
}

TEST(Block, ThatCannotGrowAsksForRoomOnceAndKeepsItsBytes) {
    constexpr std::size_t kTooMuch = std::size_t{1} << 60;
    CRoomRecorder heap;
    const ScopeExit restore{[link = GetVirtualHeapLink()] { SetVirtualHeapLink(link); }};
    SetVirtualHeapLink(&heap);

    CObjectBlock objects{3, std::byte{'x'}, 16};
    CPointerBlock pointers{3, std::byte{'x'}};
    for (CBlock* block : std::initializer_list<CBlock*>{&objects, &pointers}) {
        EXPECT_THROW(block->SetSize(kTooMuch), CSystemError);
        EXPECT_EQ(TextOf(*block), "xxx");
    }
    EXPECT_THROW(objects.SetSize(SIZE_MAX), CSystemError);  // Rounding up must not wrap around to 0.
    EXPECT_EQ(heap.requests, (std::vector{kTooMuch, kTooMuch}));
}

}  // namespace
}  // namespace Orvix
