#include "core/text/str_iterator.h"

#include "core/text/str.h"
#include "core/text/utf8.h"

namespace Orvix {

CStrIterator::CStrIterator(const CStr& text, std::uint32_t index) : fText(&text) {
    SetIndex(index);
}

bool CStrIterator::IsNotAtEnd() const {
    return fIndex < fText->GetLength();
}

bool CStrIterator::IsBeforeLast() const {
    return fText->IsEmpty() || fIndex + 1 < fText->GetLength();
}

void CStrIterator::SetIndex(std::uint32_t index) {
    if (index >= fText->GetLength()) return SetToEnd();

    if (index == 0) fIndex = fByteOffset = 0;
    while (fIndex < index) {
        Next();
    }
    while (fIndex > index) {
        Prev();
    }
}

void CStrIterator::SetToEnd() {
    fByteOffset = static_cast<std::uint32_t>(fText->GetBytes().size());
    fIndex = fText->GetLength();
}

void CStrIterator::Next() {
    TakeChar();
}

void CStrIterator::Prev() {
    if (!IsPastStart()) return;

    const std::string_view bytes = fText->GetBytes();
    do {
        --fByteOffset;
    } while (GetUTF8Length(bytes[fByteOffset]) == 0);
    --fIndex;
}

char32_t CStrIterator::GetChar() const {
    return CStrIterator{*this}.TakeChar();
}

char32_t CStrIterator::NextChar() {
    Next();
    return GetChar();
}

char32_t CStrIterator::TakeChar() {
    if (!IsNotAtEnd()) return 0;

    const auto [code, length] = DecodeUTF8(GetRest());
    fByteOffset += static_cast<std::uint32_t>(length);
    ++fIndex;
    return code;
}

bool CStrIterator::FindForward(char32_t character) {
    while (IsNotAtEnd() && GetChar() != character) {
        Next();
    }
    return IsNotAtEnd();
}

bool CStrIterator::FindString(const CStr& wanted) {
    while (!GetRest().starts_with(wanted.GetBytes())) {
        if (!IsNotAtEnd()) return false;
        Next();
    }
    return true;
}

bool CStrIterator::FindBackward(char32_t character) {
    while (IsPastStart()) {
        Prev();
        if (GetChar() == character) return true;
    }
    return false;
}

std::string_view CStrIterator::GetRest() const {
    return fText->GetBytes().substr(fByteOffset);
}

}  // namespace Orvix
