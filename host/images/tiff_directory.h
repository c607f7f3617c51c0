#pragma once

#include "host/images/tiff_tag.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace StandIn {

/// Appends the lowest `size` bytes of `number`, the lowest first, as a little-endian TIFF structure stores numbers.
void AppendLittleEndian(std::string& bytes, std::uint32_t number, std::size_t size);

/// The bytes that begin a little-endian TIFF structure, whose first directory follows them.
constexpr std::size_t kTiffHeaderSize = 8;
std::string MakeTiffHeader();

/// One directory of a little-endian TIFF structure, as TIFF files and the EXIF segments of JPEG files hold it: its
/// fields in the order of their tags, the offset of no next directory, and then the values too large for a field.
class TiffDirectory {
public:
    using Type = TiffType;

    /// Sets a field of numbers, or replaces the values of one that is set. A rational is two values.
    template <class Tag>
    requires std::is_enum_v<Tag>
    void Set(Tag tag, Type type, const std::vector<std::uint32_t>& values) {
        SetNumbers(static_cast<std::uint16_t>(tag), type, values);
    }
    template <class Tag>
    requires std::is_enum_v<Tag>
    void Set(Tag tag, Type type, std::uint32_t value) { SetNumbers(static_cast<std::uint16_t>(tag), type, {value}); }
    /// A text field, which holds its terminator too.
    template <class Tag>
    requires std::is_enum_v<Tag>
    void SetText(Tag tag, std::string_view text) {
        SetField({static_cast<std::uint16_t>(tag), Type::Text, static_cast<std::uint32_t>(text.size() + 1),
                  std::string{text} + '\0'});
    }

    /// Of the directory and of its values.
    std::size_t GetSize() const;
    /// The directory and its values, when it begins at `offset` of the structure.
    std::string Make(std::size_t offset) const;

private:
    struct Field {
        std::uint16_t tag;
        Type type;
        std::uint32_t count;
        /// The values as the structure stores them.
        std::string data;
    };

    void SetNumbers(std::uint16_t tag, Type type, const std::vector<std::uint32_t>& values);
    void SetField(Field field);

    /// In the order of their tags.
    std::vector<Field> fFields;
};

}  // namespace StandIn
