/*
 * Packs up to four one-byte characters into a 32-bit code, unpacks them again, and keeps the lists
 * of such codes that describe one kind of file. The first character sits in the highest byte, so a
 * code reads from left to right like its text. The constructor goes through the same Add methods
 * as later callers, and these drop a code of 0, which leaves 0 free to mean "none" when
 * GetExtension runs past the end of its list.
 */
#include "panes/files/file_type_record.h"

#include <algorithm>
#include <array>
#include <string>

namespace Orvix {
namespace {

constexpr int kCodeBytes = 4;
constexpr char kFirstShownByte = '!';
constexpr char32_t kLastByteCharacter = 0xFF;

// Index 0 shifts by 24 and index 3 by 0, so 'rcv ' yields 'r' first and the padding space last.
constexpr unsigned char ByteOf(FourCharCode code, int index) {
    return static_cast<unsigned char>(code >> (8 * (kCodeBytes - 1 - index)));
}

// Only ASCII letters are folded; accented letters in the upper half of the byte range must match
// exactly.
constexpr unsigned char LowerCaseByte(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool EqualIgnoringCase(FourCharCode a, FourCharCode b) {
    for (int index = 0; index < kCodeBytes; ++index) {
        if (LowerCaseByte(ByteOf(a, index)) != LowerCaseByte(ByteOf(b, index))) return false;
    }
    return true;
}

void AddUnlessZero(std::vector<FourCharCode>& codes, FourCharCode code) {
    if (code != 0) codes.push_back(code);
}

}  // namespace

CStr FourCharCodeToText(FourCharCode code) {
    std::string bytes;
    for (int index = 0; index < kCodeBytes; ++index) {
        const unsigned char byte = ByteOf(code, index);
        // The padding space is below '!' and so ends the text. A code of 0 ends it before the
        // first byte.
        if (byte < static_cast<unsigned char>(kFirstShownByte)) break;
        bytes.push_back(static_cast<char>(byte));
    }
    return CStr::CStrFromBytes(bytes);
}

FourCharCode TextToFourCharCode(const CStr& text) {
    FourCharCode code = 0;
    CStrIterator character = text.Begin();
    for (int index = 0; index < kCodeBytes; ++index) {
        // Short text is padded here: "rc" becomes 0x72632020. Anything after the fourth character
        // is ignored.
        char32_t value = character.IsNotAtEnd() ? character.TakeChar() : U' ';
        if (value > kLastByteCharacter) value = U'?';
        code = code << 8 | static_cast<FourCharCode>(value);
    }
    return code;
}

FileTypeRecord::FileTypeRecord(const CStr& description, FourCharCode type, FourCharCode creator, FourCharCode extension)
    : fRecord(std::make_shared<Record>()) {
    fRecord->description = description;
    AddType(type);
    AddCreator(creator);
    AddExtension(extension);
}

void FileTypeRecord::AddType(FourCharCode type) {
    AddUnlessZero(fRecord->types, type);
}

void FileTypeRecord::AddCreator(FourCharCode creator) {
    AddUnlessZero(fRecord->creators, creator);
}

void FileTypeRecord::AddExtension(FourCharCode extension) {
    AddUnlessZero(fRecord->extensions, extension);
}

FourCharCode FileTypeRecord::GetExtension(std::size_t index) const {
    return index < fRecord->extensions.size() ? fRecord->extensions[index] : 0;
}

FourCharCode FileTypeRecord::GetFirstType() const {
    return fRecord->types.empty() ? kUnknownFileType : fRecord->types.front();
}

bool FileTypeRecord::HasType(FourCharCode type) const {
    // The wildcard counts on the record's side only: asking for kAnyFileType does not match a
    // record that lists just specific types.
    return std::ranges::any_of(fRecord->types, [type](FourCharCode own) { return own == kAnyFileType || own == type; });
}

bool FileTypeRecord::HasExtension(FourCharCode extension) const {
    return std::ranges::any_of(fRecord->extensions,
                               [extension](FourCharCode own) { return EqualIgnoringCase(own, extension); });
}

}  // namespace Orvix
