#include "core/text/str.h"

#include "core/errors/system_error.h"
#include "core/text/str_data.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace Orvix {
namespace {

/// Positions are kept in 32 bits.
void ThrowIfTooLong(std::size_t byteCount) {
    ThrowErrorCodeIfFalse(byteCount <= std::numeric_limits<std::uint32_t>::max(), ERROR_OUTOFMEMORY);
}

CStrIterator Advanced(CStrIterator position, std::uint32_t count) {
    for (; count > 0 && position.IsNotAtEnd(); --count) {
        position.Next();
    }
    return position;
}

}  // namespace

CStr::CStr(const char* text) : CStr(CStrFromBytes(text ? text : "")) {}

CStr::CStr(const CStr& other) noexcept : fData(other.fData) {
    if (fData) ++fData->references;
}

CStr CStr::CStrFromChar(char32_t character, std::uint32_t count) {
    std::array<char, kMaxUTF8Length> encoded;
    const std::size_t length = EncodeUTF8(character, encoded);

    CStr text;
    FillEncodedChar({encoded.data(), length}, text.Allocate(length * count, count));
    return text;
}

CStr CStr::CStrFromBytes(std::string_view bytes) {
    CStr text;
    CopyAsSevenBit(bytes, text.Allocate(bytes.size(), bytes.size()));
    return text;
}

CStr CStr::CStrFromUTF8(std::string_view bytes) {
    if (bytes.empty()) return {};

    CStr text;
    const std::span copy = text.Allocate(bytes.size(), 0);
    std::ranges::copy(bytes, copy.begin());
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): Allocate has made the data of bytes that are not empty.
    text.fData->charCount = static_cast<std::uint32_t>(RepairUTF8(copy, '?'));
    return text;
}

void CStr::Clear() noexcept {
    CStrData* const data = std::exchange(fData, nullptr);
    if (data && --data->references == 0) delete data;
}

std::uint32_t CStr::GetLength() const {
    return fData ? fData->charCount : 0;
}

std::string_view CStr::GetBytes() const {
    if (!fData) return "";
    return {fData->bytes.As<char>().data(), fData->bytes.GetSize()};
}

CStrIterator CStr::Begin() const {
    return CStrIterator{*this};
}

CStrIterator CStr::Last() const {
    CStrIterator last = End();
    last.Prev();
    return last;
}

CStrIterator CStr::End() const {
    return CStrIterator{*this, GetLength()};
}

void CStr::Append(const CStr& text) {
    InsertAt(End(), text);
}

void CStr::Prepend(const CStr& text) {
    InsertAt(Begin(), text);
}

void CStr::InsertAt(const CStrIterator& position, const CStr& text) {
    Replace(position, 0, text);
}

void CStr::AppendChars(char32_t character, std::uint32_t count) {
    InsertChars(End(), character, count);
}

void CStr::PrependChars(char32_t character, std::uint32_t count) {
    InsertChars(Begin(), character, count);
}

void CStr::InsertChars(const CStrIterator& position, char32_t character, std::uint32_t count) {
    ReplaceChars(position, 0, character, count);
}

void CStr::EraseChars(const CStrIterator& position, std::uint32_t count) {
    Replace(position, count, {});
}

void CStr::ReplaceChars(const CStrIterator& position, std::uint32_t eraseCount, char32_t character,
                        std::uint32_t count) {
    Replace(position, eraseCount, CStrFromChar(character, count));
}

CStr CStr::Cut(const CStrIterator& position, std::uint32_t count) {
    CStr cut = SubstringCount(position, count);
    EraseChars(position, count);
    return cut;
}

void CStr::EnsureTrailingNul() {
    if (!GetBytes().ends_with('\0')) AppendChars(U'\0');
}

CStr CStr::Left(const CStrIterator& position) const {
    return Substring(Begin(), position);
}

CStr CStr::Mid(const CStrIterator& position) const {
    return Substring(position, End());
}

CStr CStr::Substring(const CStrIterator& from, const CStrIterator& to) const {
    if (to.GetIndex() <= from.GetIndex() || to.GetByteOffset() <= from.GetByteOffset()) return {};
    return CStrFromUTF8(GetBytes().substr(from.GetByteOffset(), to.GetByteOffset() - from.GetByteOffset()));
}

CStr CStr::SubstringCount(const CStrIterator& from, std::uint32_t count) const {
    return Substring(from, Advanced(from, count));
}

std::span<char> CStr::Allocate(std::size_t byteCount, std::size_t charCount) {
    if (byteCount == 0) return {};
    ThrowIfTooLong(byteCount);

    auto data = std::make_unique<CStrData>();
    data->bytes.SetSize(byteCount);
    data->charCount = static_cast<std::uint32_t>(charCount);
    fData = data.release();
    return fData->bytes.As<char>();
}

// `text` is a copy, so a string that is put into itself counts as shared and keeps its old bytes readable.
void CStr::Replace(const CStrIterator& position, std::uint32_t eraseCount, CStr text) {
    const CStrIterator end = Advanced(position, eraseCount);
    const std::uint32_t erasedChars = end.GetIndex() - position.GetIndex();
    if (erasedChars == GetLength()) {
        *this = std::move(text);
        return;
    }
    if (erasedChars == 0 && text.IsEmpty()) return;

    ThrowIfTooLong(GetBytes().size() + text.GetBytes().size());
    if (fData->references > 1) *this = CStrFromUTF8(GetBytes());
    // Growing comes first: it is what may fail.
    fData->bytes.InsertBytes(end.GetByteOffset(), std::as_bytes(std::span{text.GetBytes()}));
    fData->bytes.RemoveBytes(position.GetByteOffset(), end.GetByteOffset() - position.GetByteOffset());
    fData->charCount = fData->charCount - erasedChars + text.GetLength();
}

}  // namespace Orvix
