#include "core/memory/block.h"
#include "core/platform/win32.h"
#include "core/text/str.h"
#include "core/text/str_data.h"
#include "core/text/utf8.h"

namespace Orvix {
namespace {

template <class Char>
std::size_t StoreIn(CBlock& block, std::basic_string_view<Char> text) {
    block.AssignBytes(std::as_bytes(std::span{text}));
    return text.size();
}

/// Runs one of the system's conversions twice: for the size, then for the text. Empty when it fails.
template <class String, class Convert>
String ConvertBySystem(Convert convert) {
    String text(convert(nullptr, 0), 0);
    if (!text.empty()) text.resize(convert(text.data(), static_cast<int>(text.size())));
    return text;
}

}  // namespace

CStr CStr::CStrFromWide(const wchar_t* text) {
    return CStrFromStdWString(text ? text : L"");
}

CStr CStr::CStrFromStdWString(std::wstring_view units) {
    if (units.empty()) return {};

    CStr text;
    const UTF8Size size = UTF16ToUTF8(units, text.Allocate(units.size() * kMaxBytesPerUnit, 0));
    text.fData->bytes.SetSize(size.byteCount);
    text.fData->charCount = static_cast<std::uint32_t>(size.charCount);
    return text;
}

CStr CStr::CStrFromStdString(std::string_view bytes, unsigned codePage) {
    return CStrFromStdWString(ConvertBySystem<std::wstring>([&](wchar_t* units, int room) {
        return ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), units, room);
    }));
}

std::wstring CStr::ToStdWString() const {
    std::wstring units(GetLength() * kMaxUnitsPerChar, L'\0');
    units.resize(UTF8ToUTF16(GetBytes(), units));
    return units;
}

std::string CStr::ToStdString(unsigned codePage) const {
    const std::wstring units = ToStdWString();
    return ConvertBySystem<std::string>([&](char* bytes, int room) {
        return ::WideCharToMultiByte(codePage, 0, units.data(), static_cast<int>(units.size()), bytes, room, nullptr,
                                     nullptr);
    });
}

std::size_t CStr::ToUTF16(CBlock& units) const {
    return StoreIn<wchar_t>(units, ToStdWString());
}

std::size_t CStr::ToBytes(CBlock& bytes) const {
    return StoreIn(bytes, GetBytes());
}

std::size_t CStr::ToCodePage(CBlock& bytes, unsigned codePage) const {
    return StoreIn<char>(bytes, ToStdString(codePage));
}

const char* CStr::ToTempCString() const {
    static std::string buffer;
    buffer = GetBytes();
    return buffer.c_str();
}

void CStr::ToUpper() {
    std::wstring units = ToStdWString();
    ::CharUpperBuffW(units.data(), static_cast<DWORD>(units.size()));
    AssignUTF16(units);
}

}  // namespace Orvix
