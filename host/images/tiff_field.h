#pragma once

#include "host/images/header_bytes.h"
#include "host/images/tiff_tag.h"

#include <cstdint>

namespace StandIn {

/// One entry of a TIFF directory, as untrusted bytes hold it: its tag, the kind and count of its values, and where they
/// stand. Borrows the bytes.
class TiffField {
public:
    static constexpr std::uint64_t kSize = 12;

    TiffField(const HeaderBytes& bytes, std::uint64_t offset) : fBytes(bytes), fOffset(offset) {}

    TiffTag GetTag() const { return TiffTag{fBytes.GetNumber<std::uint16_t>(fOffset)}; }
    TiffType GetType() const { return TiffType{fBytes.GetNumber<std::uint16_t>(fOffset + kTypeOffset)}; }
    std::uint32_t GetCount() const { return fBytes.GetNumber<std::uint32_t>(fOffset + kCountOffset); }

    /// Where its values of `valueSize` bytes each begin: values that fit stand in the entry itself; otherwise it holds
    /// their offset.
    std::uint64_t Locate(std::uint64_t valueSize) const {
        const std::uint64_t place = fOffset + kValueOffset;
        return GetCount() * valueSize <= kSize - kValueOffset ? place : fBytes.GetNumber<std::uint32_t>(place);
    }

private:
    static constexpr std::uint64_t kTypeOffset = 2;
    static constexpr std::uint64_t kCountOffset = 4;
    static constexpr std::uint64_t kValueOffset = 8;

    const HeaderBytes& fBytes;
    std::uint64_t fOffset;
};

}  // namespace StandIn
