#pragma once

#include <cstdint>
#include <string_view>

namespace Orvix {

class CStr;

/// A position in a string: a character index with its byte offset. It never leaves the string, which it borrows,
/// and is stale once the text before it is edited.
class CStrIterator {
public:
    explicit CStrIterator(const CStr& text, std::uint32_t index = 0);
    explicit CStrIterator(const CStr&&, std::uint32_t = 0) = delete;

    std::uint32_t GetIndex() const { return fIndex; }
    std::uint32_t GetByteOffset() const { return fByteOffset; }
    bool IsPastStart() const { return fIndex != 0; }
    bool IsNotAtEnd() const;
    /// True also in an empty string.
    bool IsBeforeLast() const;

    /// Walks from the present position; an index beyond the text means the end.
    void SetIndex(std::uint32_t index);
    void SetToEnd();
    void Next();
    void Prev();

    /// 0 at the end.
    char32_t GetChar() const;
    /// Steps, then reads.
    char32_t NextChar();
    /// Reads, then steps.
    char32_t TakeChar();

    /// From this position on. Stops on the match, or else at the end.
    bool FindForward(char32_t character);
    bool FindString(const CStr& wanted);
    /// From the character before this position. Stops on the match, or else at the start.
    bool FindBackward(char32_t character);

private:
    std::string_view GetRest() const;

    const CStr* fText;
    std::uint32_t fByteOffset = 0;
    std::uint32_t fIndex = 0;
};

}  // namespace Orvix
