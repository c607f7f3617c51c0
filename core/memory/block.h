#pragma once

#include "core/memory/allocation.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

namespace Orvix {

/// Resizable bytes whose storage is kept a multiple of a granularity, so that small steps need no reallocation.
/// A block that cannot grow throws CSystemError 14 and stays as it was. Offsets and counts must lie inside the block.
class CBlock {
public:
    CBlock(const CBlock&) = delete;
    CBlock& operator=(const CBlock&) = delete;
    virtual ~CBlock() = default;

    bool IsEmpty() const { return fSize == 0; }
    std::size_t GetSize() const { return fSize; }
    std::size_t GetGranularity() const { return fGranularity; }
    std::size_t GetCapacity() const { return CapacityFor(fSize); }

    /// Null when the block is empty.
    std::byte* GetData() { return fData; }
    const std::byte* GetData() const { return fData; }
    std::span<std::byte> GetBytes() { return {fData, fSize}; }
    std::span<const std::byte> GetBytes() const { return {fData, fSize}; }

    /// The bytes as elements; a rest too short for a whole element is left out.
    template <class T>
    requires std::is_trivially_copyable_v<T> std::span<T> As() {
        return {reinterpret_cast<T*>(fData), fSize / sizeof(T)};
    }
    template <class T>
    requires std::is_trivially_copyable_v<T> std::span<const T> As()
    const { return {reinterpret_cast<const T*>(fData), fSize / sizeof(T)}; }

    /// Keeps the bytes that fit; new bytes are not initialised.
    void SetSize(std::size_t size);
    /// Stops at 0.
    void ShrinkBy(std::size_t count) { SetSize(fSize - std::min(count, fSize)); }
    void Free() noexcept;

    /// Makes the block `count` times `value`.
    void Fill(std::size_t count, std::byte value);
    /// The bytes may be the block's own, here and in InsertBytes.
    void AssignBytes(std::span<const std::byte> bytes);
    void AssignFromBlock(const CBlock& source, std::size_t offset, std::size_t count);
    /// Overwrites bytes of this block; its size stays.
    void CopyBetween(std::size_t offset, const CBlock& source, std::size_t sourceOffset, std::size_t count);
    void InsertBytes(std::size_t offset, std::span<const std::byte> bytes);
    void RemoveBytes(std::size_t offset, std::size_t count);

protected:
    constexpr explicit CBlock(std::size_t granularity) : fGranularity(std::max<std::size_t>(granularity, 1)) {}

    /// Only for blocks whose storage comes from the same heap.
    void Swap(CBlock& other) noexcept;

private:
    virtual void* Reallocate(void* storage, std::size_t capacity) = 0;
    virtual void FreeStorage(void* storage) noexcept = 0;

    std::size_t CapacityFor(std::size_t size) const;
    bool Holds(const std::byte* address) const;

    std::byte* fData = nullptr;
    std::size_t fSize = 0;
    std::size_t fGranularity;
};

/// A block on the heap that `Resize` and `Release` serve.
template <void* Resize(void*, std::size_t), void Release(void*)>
class CBlockT : public CBlock {
public:
    constexpr CBlockT() : CBlock(1) {}
    explicit CBlockT(std::size_t size, std::size_t granularity = 1) : CBlock(granularity) { SetSize(size); }
    CBlockT(std::size_t size, std::byte fill, std::size_t granularity = 1) : CBlock(granularity) { Fill(size, fill); }
    CBlockT(const CBlock& source, std::size_t offset, std::size_t count) : CBlock(source.GetGranularity()) {
        AssignFromBlock(source, offset, count);
    }
    CBlockT(const CBlockT& other) : CBlockT(other, 0, other.GetSize()) {}
    CBlockT(CBlockT&& other) noexcept : CBlock(other.GetGranularity()) { Swap(other); }
    ~CBlockT() override { Free(); }

    /// Copies the bytes; the granularity stays.
    CBlockT& operator=(const CBlockT& other) {
        AssignBytes(other.GetBytes());
        return *this;
    }
    CBlockT& operator=(CBlockT&& other) noexcept {
        CBlockT taken{std::move(other)};
        Swap(taken);
        return *this;
    }

private:
    void* Reallocate(void* storage, std::size_t capacity) final { return Resize(storage, capacity); }
    void FreeStorage(void* storage) noexcept final { Release(storage); }
};

/// The general buffer for bytes and arrays.
class CObjectBlock final : public CBlockT<ReallocateMemory, FreeMemory> {
public:
    using CBlockT::CBlockT;
};

/// The buffer for converted text, resources and memory streams.
class CMemoryBlock final : public CBlockT<ReallocateMemory, FreeMemory> {
public:
    using CBlockT::CBlockT;
};

}  // namespace Orvix
