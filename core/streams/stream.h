#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

namespace Orvix {

class CMemoryContainer;

enum class ByteOrder { LittleEndian, BigEndian };

/// Bytes that are read or written in pieces, with integers in either byte order.
/// Reading or skipping beyond the end throws a CError and moves nothing.
class CStream {
public:
    virtual ~CStream() = default;

    ByteOrder GetByteOrder() const { return fByteOrder; }
    void SetByteOrder(ByteOrder order) { fByteOrder = order; }

    /// How many bytes can still be read.
    virtual std::size_t GetRemaining() const = 0;
    virtual void Read(std::span<std::byte> buffer) = 0;
    virtual void Write(std::span<const std::byte> bytes) = 0;
    virtual void SkipRead(std::size_t count) = 0;
    /// Skips while writing: what lies beyond the end is added as zeros.
    virtual void Skip(std::size_t count) = 0;

    template <std::integral T>
    T ReadValue() {
        T value;
        Read(std::as_writable_bytes(std::span{&value, 1}));
        return Reorder(value);
    }
    /// The type must be named, since it decides how many bytes are written.
    template <std::integral T>
    void WriteValue(std::type_identity_t<T> value) {
        const T stored = Reorder(value);
        Write(std::as_bytes(std::span{&stored, 1}));
    }

    /// Reads a nested record, which stands at its start and has this stream's byte order.
    CMemoryContainer ReadIntoContainer(std::size_t count);
    /// Writes all of the container, wherever it stands.
    void WriteContainer(const CMemoryContainer& container);

protected:
    static void ThrowEndOfDataUnless(bool isInside);

private:
    template <class T>
    T Reorder(T value) const {
        static_assert(std::endian::native == std::endian::little);
        if (fByteOrder == ByteOrder::BigEndian) std::ranges::reverse(std::as_writable_bytes(std::span{&value, 1}));
        return value;
    }

    ByteOrder fByteOrder = ByteOrder::LittleEndian;
};

}  // namespace Orvix
