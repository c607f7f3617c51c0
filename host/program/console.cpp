#include "host/program/console.h"

#include "core/platform/win32.h"
#include "host/system/text.h"

namespace StandIn {
namespace {

void Write(DWORD standardHandle, std::string_view text) {
    const HANDLE stream = ::GetStdHandle(standardHandle);
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(stream, &mode)) {
        const std::wstring units = ToUtf16(text);
        ::WriteConsoleW(stream, units.data(), static_cast<DWORD>(units.size()), &written, nullptr);
    } else {
        ::WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

}  // namespace

void Print(std::string_view text) {
    Write(STD_OUTPUT_HANDLE, text);
}

void Complain(std::string message) {
    Write(STD_ERROR_HANDLE, "tonefuse: " + ToOneLine(std::move(message)) + '\n');
}

}  // namespace StandIn
