#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace Orvix {

/// The process-wide number of a named view, message, command or menu. Zero is none.
class CObjID {
public:
    constexpr CObjID() = default;
    constexpr explicit CObjID(std::uint32_t number) : fNumber(number) {}

    constexpr std::uint32_t GetNumber() const { return fNumber; }
    constexpr explicit operator bool() const { return fNumber != 0; }

private:
    std::uint32_t fNumber = 0;
};

// Not members, so that a CNamedId can stand on either side.
constexpr bool operator==(CObjID a, CObjID b) {
    return a.GetNumber() == b.GetNumber();
}

constexpr std::strong_ordering operator<=>(CObjID a, CObjID b) {
    return a.GetNumber() <=> b.GetNumber();
}

/// Both ends are included.
constexpr bool IsIdInRange(CObjID id, CObjID low, CObjID high) {
    return low <= id && id <= high;
}

// A name always gives the number that it was given first, by whichever of these functions; an empty name gives none.
// A block reserves `count` consecutive numbers for a new name, and answers the one `offset` past the first.
CObjID RegisterObjectId(std::string_view name);
CObjID RegisterObjectIdBlock(std::string_view name, std::uint32_t count, std::uint32_t offset = 0);
CObjID RegisterCommandId(std::string_view name);
CObjID RegisterCommandIdBlock(std::string_view name, std::uint32_t count, std::uint32_t offset = 0);
CObjID RegisterMenuId(std::string_view name);

/// Decides which range a new name's number comes from. Commands and menus fit the 16 bits of a native menu.
enum class IdKind { Object, Command, Menu };

/// An identifier as a constant: it needs no initialiser to run, and registers its name when it is first read.
///
///     inline constinit const CNamedId kCommand_Quit{IdKind::Command, "orvix/command/quit"};
class CNamedId {
public:
    /// A `count` above 1 reserves a block.
    constexpr CNamedId(IdKind kind, std::string_view name, std::uint32_t count = 1)
        : fName(name), fKind(kind), fCount(count) {}

    CObjID Get() const;
    operator CObjID() const { return Get(); }

    /// The identifier `offset` past the first of the block.
    CObjID At(std::uint32_t offset) const { return CObjID{Get().GetNumber() + offset}; }
    CObjID GetLast() const { return At(fCount - 1); }

private:
    std::string_view fName;
    IdKind fKind;
    std::uint32_t fCount;
    mutable CObjID fId;
};

}  // namespace Orvix
