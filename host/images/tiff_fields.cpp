/*
 * Reads the chosen fields of one directory into lists of 32-bit numbers. The constructor makes an
 * empty list for each chosen tag, then passes each entry of the directory to Read, which fills the
 * matching list. After that nothing changes, so the references that GetAll returns hold as long as
 * the object stays in place.
 */
#include "host/images/tiff_fields.h"

#include "host/images/tiff_field.h"

#include <algorithm>

namespace StandIn {
namespace {

using Type = TiffType;

}  // namespace

TiffFields::TiffFields(const HeaderBytes& bytes, std::uint64_t offset, std::initializer_list<TiffTag> tags,
                       std::uint32_t maxCount) {
    for (const TiffTag tag : tags)
        fFields.emplace_back(tag, std::vector<std::uint32_t>{});
    const auto count = bytes.GetNumber<std::uint16_t>(offset);
    if (count == 0) ThrowUndecodable();
    // Entries follow the two-byte count: for a directory at 8 they begin at 10, 22, 34 and so on.
    for (std::uint64_t i = 0; i < count; ++i)
        Read(bytes, offset + sizeof(std::uint16_t) + i * TiffField::kSize, maxCount);
}

const std::vector<std::uint32_t>& TiffFields::GetAll(TiffTag tag) const {
    // Gives absent tags something that outlives the call to refer to.
    static const std::vector<std::uint32_t> kNone;
    const auto found = std::ranges::find(fFields, tag, &std::pair<TiffTag, std::vector<std::uint32_t>>::first);
    return found != fFields.end() ? found->second : kNone;
}

void TiffFields::Read(const HeaderBytes& bytes, std::uint64_t place, std::uint32_t maxCount) {
    const TiffField field{bytes, place};
    const auto found =
        std::ranges::find(fFields, field.GetTag(), &std::pair<TiffTag, std::vector<std::uint32_t>>::first);
    // Fields that were not chosen are skipped before their type and count are looked at, so an
    // unusual one does no harm.
    if (found == fFields.end()) return;
    const Type type = field.GetType();
    const std::uint32_t count = field.GetCount();
    const std::uint64_t size = type == Type::Long || type == Type::Directory ? sizeof(std::uint32_t)
                               : type == Type::Short                         ? sizeof(std::uint16_t)
                               : type == Type::Byte                          ? 1
                                                                             : 0;
    // The count comes from the file, so it is bounded before memory is reserved for it.
    if (size == 0 || count == 0 || count > maxCount) ThrowUndecodable();
    const std::uint64_t first = field.Locate(size);
    std::vector<std::uint32_t>& numbers = found->second;
    // If a tag is repeated, its last entry wins instead of adding to the first.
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
