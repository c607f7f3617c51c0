#include "core/memory/block.h"

#include "core/errors/system_error.h"

#include <functional>
#include <limits>

namespace Orvix {

void CBlock::SetSize(std::size_t size) {
    if (size == 0) return Free();

    const std::size_t capacity = CapacityFor(size);
    if (capacity != GetCapacity()) fData = static_cast<std::byte*>(Reallocate(fData, capacity));
    fSize = size;
}

void CBlock::Free() noexcept {
    if (fData) FreeStorage(std::exchange(fData, nullptr));
    fSize = 0;
}

void CBlock::Fill(std::size_t count, std::byte value) {
    SetSize(count);
    std::ranges::fill(GetBytes(), value);
}

void CBlock::AssignBytes(std::span<const std::byte> bytes) {
    // The block's own bytes must be moved before it shrinks; a longer run cannot be its own.
    if (bytes.size() > fSize) SetSize(bytes.size());
    MoveBytes(bytes.data(), fData, bytes.size());
    SetSize(bytes.size());
}

void CBlock::AssignFromBlock(const CBlock& source, std::size_t offset, std::size_t count) {
    AssignBytes(source.GetBytes().subspan(offset, count));
}

void CBlock::CopyBetween(std::size_t offset, const CBlock& source, std::size_t sourceOffset, std::size_t count) {
    MoveBytes(source.GetBytes().subspan(sourceOffset, count).data(), GetBytes().subspan(offset, count).data(), count);
}

void CBlock::InsertBytes(std::size_t offset, std::span<const std::byte> bytes) {
    CObjectBlock copy;
    if (Holds(bytes.data())) {
        copy.AssignBytes(bytes);
        bytes = copy.GetBytes();
    }

    const std::size_t tailSize = GetBytes().subspan(offset).size();
    SetSize(fSize + bytes.size());
    MoveBytes(fData + offset, fData + offset + bytes.size(), tailSize);
    MoveBytes(bytes.data(), fData + offset, bytes.size());
}

void CBlock::RemoveBytes(std::size_t offset, std::size_t count) {
    const std::span tail = GetBytes().subspan(offset + count);
    MoveBytes(tail.data(), fData + offset, tail.size());
    ShrinkBy(count);
}

void CBlock::Swap(CBlock& other) noexcept {
    std::swap(fData, other.fData);
    std::swap(fSize, other.fSize);
    std::swap(fGranularity, other.fGranularity);
}

std::size_t CBlock::CapacityFor(std::size_t size) const {
    const std::size_t padding = (fGranularity - size % fGranularity) % fGranularity;
    ThrowErrorCodeIfFalse(size <= std::numeric_limits<std::size_t>::max() - padding, ERROR_OUTOFMEMORY);
    return size + padding;
}

bool CBlock::Holds(const std::byte* address) const {
    constexpr std::less<const std::byte*> isBefore;
    return !isBefore(address, fData) && isBefore(address, fData + fSize);
}

}  // namespace Orvix
