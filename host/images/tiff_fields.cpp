#include "host/images/tiff_fields.h"

#include <algorithm>

namespace StandIn {
namespace {

enum class Type { Byte = 1, Short = 3, Long = 4, Directory = 13 };

constexpr std::uint64_t kFieldSize = 12;
constexpr std::uint64_t kTypeOffset = 2;
constexpr std::uint64_t kCountOffset = 4;
constexpr std::uint64_t kValueOffset = 8;
constexpr std::uint64_t kValueSize = 4;

}  // namespace

TiffFields::TiffFields(const HeaderBytes& bytes, std::uint64_t offset, std::initializer_list<TiffTag> tags,
                       std::uint32_t maxCount) {
    for (const TiffTag tag : tags)
        fFields.emplace_back(tag, std::vector<std::uint32_t>{});
    const auto count = bytes.GetNumber<std::uint16_t>(offset);
    if (count == 0) ThrowUndecodable();
    for (std::uint64_t i = 0; i < count; ++i)
        Read(bytes, offset + sizeof(std::uint16_t) + i * kFieldSize, maxCount);
}

const std::vector<std::uint32_t>& TiffFields::GetAll(TiffTag tag) const {
    static const std::vector<std::uint32_t> kNone;
    const auto found = std::ranges::find(fFields, tag, &std::pair<TiffTag, std::vector<std::uint32_t>>::first);
    return found != fFields.end() ? found->second : kNone;
}

void TiffFields::Read(const HeaderBytes& bytes, std::uint64_t place, std::uint32_t maxCount) {
    const TiffTag tag{bytes.GetNumber<std::uint16_t>(place)};
    const auto found = std::ranges::find(fFields, tag, &std::pair<TiffTag, std::vector<std::uint32_t>>::first);
    if (found == fFields.end()) return;
    const Type type{bytes.GetNumber<std::uint16_t>(place + kTypeOffset)};
    const std::uint32_t count = bytes.GetNumber<std::uint32_t>(place + kCountOffset);
    const std::uint64_t size = type == Type::Long || type == Type::Directory ? sizeof(std::uint32_t)
                               : type == Type::Short                         ? sizeof(std::uint16_t)
                               : type == Type::Byte                          ? 1
                                                                             : 0;
    if (size == 0 || count == 0 || count > maxCount) ThrowUndecodable();
    // Values that fit stand in the field itself; otherwise it holds their offset.
    const std::uint64_t first =
        count * size <= kValueSize ? place + kValueOffset : bytes.GetNumber<std::uint32_t>(place + kValueOffset);
    std::vector<std::uint32_t>& numbers = found->second;
    numbers.clear();
    numbers.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = first + i * size;
        numbers.push_back(size == sizeof(std::uint32_t)   ? bytes.GetNumber<std::uint32_t>(at)
                          : size == sizeof(std::uint16_t) ? bytes.GetNumber<std::uint16_t>(at)
                                                          : bytes.GetNumber<std::uint8_t>(at));
    }
}

}  // namespace StandIn
