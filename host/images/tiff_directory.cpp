/*
 * Collects the fields of a TIFF directory and turns them into bytes. Each value is encoded as soon
 * as it is set, and the fields stay sorted by tag, so the size follows from the encoded lengths
 * alone. A caller can thus ask for the size, work out what follows the directory, replace
 * placeholder values with as many real ones, and make the bytes last.
 */
#include "host/images/tiff_directory.h"

#include <algorithm>
#include <climits>

namespace StandIn {
namespace {

using namespace std::string_literals;

constexpr std::size_t kCountSize = 2;
constexpr std::size_t kFieldSize = 12;
/// A field holds values of up to this many bytes itself, and the offset of larger ones.
constexpr std::size_t kValueSize = 4;
constexpr std::size_t kNextOffsetSize = 4;

// The room taken before any large value: two fields need 2 + 2 * 12 + 4 = 30 bytes.
std::size_t GetFieldsSize(std::size_t fieldCount) {
    return kCountSize + fieldCount * kFieldSize + kNextOffsetSize;
}

}  // namespace

void AppendLittleEndian(std::string& bytes, std::uint32_t number, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>((number >> (CHAR_BIT * i)) & 0xFF);
}

std::string MakeTiffHeader() {
    std::string header = "II*\0"s;
    AppendLittleEndian(header, kTiffHeaderSize, 4);
    return header;
}

void TiffDirectory::SetNumbers(std::uint16_t tag, Type type, const std::vector<std::uint32_t>& values) {
    std::string data;
    for (const std::uint32_t value : values)
        AppendLittleEndian(data, value, type == Type::Short ? 2 : 4);
    // A rational counts once for its two numbers, so {72, 1} becomes 8 bytes with a count of 1.
    const std::size_t count = type == Type::Rational ? values.size() / 2 : values.size();
    SetField({tag, type, static_cast<std::uint32_t>(count), std::move(data)});
}

void TiffDirectory::SetField(Field field) {
    // The search needs the fields sorted by tag, and inserting at the place it finds keeps them
    // so. A tag that is already there is replaced, so none occurs twice.
    const auto at = std::ranges::lower_bound(fFields, field.tag, {}, &Field::tag);
    if (at != fFields.end() && at->tag == field.tag) {
        *at = std::move(field);
    } else {
        fFields.insert(at, std::move(field));
    }
}

std::size_t TiffDirectory::GetSize() const {
    std::size_t size = GetFieldsSize(fFields.size());
    for (const Field& field : fFields)
        size += field.data.size() > kValueSize ? field.data.size() : 0;
    return size;
}

std::string TiffDirectory::Make(std::size_t offset) const {
    std::string bytes;
    std::string values;
    // Offsets count from the start of the structure, not of the directory: at `offset` 8 with two
    // fields, the first large value stands at 8 + 30 = 38.
    const std::size_t valuesOffset = offset + GetFieldsSize(fFields.size());
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(fFields.size()), kCountSize);
    for (const Field& field : fFields) {
        AppendLittleEndian(bytes, field.tag, 2);
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(field.type), 2);
        AppendLittleEndian(bytes, field.count, 4);
        if (field.data.size() <= kValueSize) {
            bytes += field.data + std::string(kValueSize - field.data.size(), '\0');
        } else {
            AppendLittleEndian(bytes, static_cast<std::uint32_t>(valuesOffset + values.size()), kValueSize);
            values += field.data;
        }
    }
    AppendLittleEndian(bytes, 0, kNextOffsetSize);
    return bytes + values;
}

}  // namespace StandIn
