#include "core/text/str.h"

namespace Orvix {
namespace {

constexpr char32_t kMarker = U'&';

}  // namespace

char32_t CStr::GetMnemonic() const {
    for (CStrIterator position = Begin(); position.FindForward(kMarker); position.Next()) {
        if (const char32_t marked = position.NextChar(); marked != kMarker) return marked;
    }
    return 0;
}

void CStr::StripMnemonics() {
    // What follows an erased marker is stepped over, even when it is another.
    for (CStrIterator position = Begin(); position.FindForward(kMarker); position.Next()) {
        EraseChars(position, 1);
    }
}

void CStr::DoubleAmpersands() {
    for (CStrIterator position = Begin(); position.FindForward(kMarker); position.Next()) {
        InsertChars(position, kMarker);
        position.Next();
    }
}

}  // namespace Orvix
