#pragma once

#include "core/base/flags.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace Orvix {

/// A name that layout text may use for a number, an enumerator or option bits.
struct NamedConstant {
    constexpr NamedConstant(std::string_view name, std::int32_t number) : name(name), number(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr NamedConstant(std::string_view name, Enum value)
        : NamedConstant(name, static_cast<std::int32_t>(value)) {}

    template <class Tag>
    constexpr NamedConstant(std::string_view name, Flags<Tag> flags)
        : NamedConstant(name, static_cast<std::int32_t>(flags.GetBits())) {}

    std::string_view name;
    std::int32_t number;
};

/// The words of the language itself: `true`, `align_fill`, `place_row` ...
std::span<const NamedConstant> GetPredefinedNames();
/// The constants that no single view class owns: `kWin_CanMove`, `kFont_UI` ...
std::span<const std::span<const NamedConstant>> GetSharedConstantTables();

}  // namespace Orvix
