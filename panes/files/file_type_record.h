#pragma once

#include "core/base/four_char_code.h"
#include "core/text/str.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvix {

/// Matches every type.
inline constexpr FourCharCode kAnyFileType = '****';
/// What a record without types answers for its first one: four question marks.
inline constexpr FourCharCode kUnknownFileType = 0x3F3F3F3F;

/// The bytes from the highest down, up to the first one below '!': 'rcv ' gives "rcv".
CStr FourCharCodeToText(FourCharCode code);
/// The first four characters, the first in the highest byte, padded with spaces. A character beyond one byte is '?'.
FourCharCode TextToFourCharCode(const CStr& text);

/// One kind of file that the file dialogs offer: a description and its type, creator and name-extension codes.
/// A handle: its copies share one record, which goes with the last of them.
class FileTypeRecord {
public:
    /// The description may be a localisable literal. A code of 0 adds nothing to its list.
    FileTypeRecord(const CStr& description, FourCharCode type, FourCharCode creator, FourCharCode extension);

    // Each adds to the shared record, so that every copy sees it.
    void AddType(FourCharCode type);
    void AddCreator(FourCharCode creator);
    /// An extension of up to four characters, padded with spaces: 'rcv '.
    void AddExtension(FourCharCode extension);

    std::size_t CountExtensions() const { return fRecord->extensions.size(); }
    /// 0 beyond the end.
    FourCharCode GetExtension(std::size_t index) const;
    /// 0 when there is none.
    FourCharCode GetFirstExtension() const { return GetExtension(0); }
    FourCharCode GetFirstType() const;

    /// Also true when the record takes any type.
    bool HasType(FourCharCode type) const;
    /// The letters of the extension match in either case.
    bool HasExtension(FourCharCode extension) const;

    /// As it was given: it may be a literal still to be localised.
    const CStr& GetDescription() const { return fRecord->description; }

private:
    struct Record {
        std::vector<FourCharCode> types;
        std::vector<FourCharCode> creators;
        std::vector<FourCharCode> extensions;
        CStr description;
    };

    std::shared_ptr<Record> fRecord;
};

}  // namespace Orvix
