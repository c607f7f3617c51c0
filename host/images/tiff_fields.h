#pragma once

#include "host/images/header_bytes.h"
#include "host/images/tiff_tag.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace StandIn {

/// The offset of a TIFF structure's first directory.
inline constexpr std::uint64_t kTiffFirstDirectoryOffset = 4;

/// The numbers of the chosen fields of one directory of a TIFF structure: bytes, shorts, longs and offsets of
/// directories. Throws Failure, as a damaged file, for a directory without fields, and for a chosen field of another
/// type, of no values or of more than `maxCount`.
class TiffFields {
public:
    TiffFields(const HeaderBytes& bytes, std::uint64_t offset, std::initializer_list<TiffTag> tags,
               std::uint32_t maxCount);

    /// The field's first number, or `absent`.
    std::uint32_t Get(TiffTag tag, std::uint32_t absent) const {
        const std::vector<std::uint32_t>& numbers = GetAll(tag);
        return numbers.empty() ? absent : numbers.front();
    }
    /// Empty for a field that the directory lacks.
    const std::vector<std::uint32_t>& GetAll(TiffTag tag) const;

private:
    void Read(const HeaderBytes& bytes, std::uint64_t place, std::uint32_t maxCount);

    std::vector<std::pair<TiffTag, std::vector<std::uint32_t>>> fFields;
};

}  // namespace StandIn
