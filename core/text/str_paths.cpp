#include "core/text/str.h"

namespace Orvix {
namespace {

bool IsSeparator(char32_t character) {
    return character == U'\\' || character == U'/';
}

/// For a path that ends in a separator: "\", "\\" or "C:\".
bool IsRoot(const CStr& path) {
    switch (path.GetLength()) {
        case 1: return true;
        case 2: return IsSeparator(path.Begin().GetChar());
        case 3: return path.Begin().NextChar() == U':';
        default: return false;
    }
}

}  // namespace

char32_t CStr::GetPathSeparator() const {
    return Begin().FindForward(U'/') ? U'/' : U'\\';
}

void CStr::StripTrailingSeparator() {
    if (IsSeparator(Last().GetChar()) && !IsRoot(*this)) EraseChars(Last(), 1);
}

CStr CStr::GetLeafName() const {
    CStr path = *this;
    path.StripTrailingSeparator();

    CStrIterator position = path.End();
    if (!position.FindBackward(path.GetPathSeparator()) || !position.IsBeforeLast()) return path;
    position.Next();
    return path.Mid(position);
}

CStr::NameParts CStr::SplitExtension(SplitFrom from) const {
    const CStr name = from == SplitFrom::LeafName ? GetLeafName() : *this;

    CStrIterator position = name.End();
    if (!position.FindBackward(U'.')) return {name, {}};
    const CStr base = name.Left(position);
    position.Next();
    return {base, name.Mid(position)};
}

}  // namespace Orvix
