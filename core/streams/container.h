#pragma once

#include "core/memory/block.h"
#include "core/streams/stream.h"

#include <algorithm>
#include <utility>

namespace Orvix {

/// A stream over a block of memory, with a position that never lies beyond the length.
class CContainer : public CStream {
public:
    std::span<const std::byte> GetBytes() const { return GetStorage().GetBytes(); }
    std::size_t GetLength() const { return GetStorage().GetSize(); }
    /// Added bytes are zero. A position beyond the new end is pulled back.
    void SetLength(std::size_t length);

    std::size_t GetPosition() const { return std::min(fPosition, GetLength()); }
    /// Throws beyond the end.
    void SetPosition(std::size_t position);
    /// Grows to reach a position beyond the end.
    void SeekGrow(std::size_t position);

    std::size_t GetRemaining() const override { return GetLength() - GetPosition(); }
    void Read(std::span<std::byte> buffer) override;
    void Write(std::span<const std::byte> bytes) override;
    void SkipRead(std::size_t count) override;
    void Skip(std::size_t count) override;

    void ReadAt(std::span<std::byte> buffer, std::size_t position);
    void WriteAt(std::span<const std::byte> bytes, std::size_t position);

private:
    virtual const CBlock& GetStorage() const = 0;
    virtual CBlock& GetStorage() = 0;

    std::size_t fPosition = 0;
};

/// A container that owns its bytes.
class CMemoryContainer final : public CContainer {
public:
    CMemoryContainer() = default;
    explicit CMemoryContainer(std::size_t granularity) : fBlock(0, granularity) {}
    explicit CMemoryContainer(CMemoryBlock bytes) : fBlock(std::move(bytes)) {}

private:
    const CBlock& GetStorage() const override { return fBlock; }
    CBlock& GetStorage() override { return fBlock; }

    CMemoryBlock fBlock;
};

/// A container over a borrowed block, which writing may resize.
class CBlockContainer final : public CContainer {
public:
    explicit CBlockContainer(CBlock& block) : fBlock(block) {}

private:
    const CBlock& GetStorage() const override { return fBlock; }
    CBlock& GetStorage() override { return fBlock; }

    CBlock& fBlock;
};

}  // namespace Orvix
