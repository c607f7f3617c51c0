#include "core/errors/system_error.h"

#include <array>

namespace Orvix {

CStr CSystemError::GetExplanation() const {
    if (fCode == ERROR_SUCCESS) {
        return "$$$/Orvix/SystemError/Win/Unknown=An unknown operating system error has occurred.";
    }

    // Some texts hold inserts such as %1, for which there are no arguments.
    constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    constexpr DWORD kMaxLength = 256;
    std::array<wchar_t, kMaxLength> text;
    const DWORD length = ::FormatMessageW(kFlags, nullptr, fCode, LANG_USER_DEFAULT, text.data(), kMaxLength, nullptr);
    return CStr::CStrFromStdWString({text.data(), length});
}

void ThrowIfSystemError(DWORD code) {
    ThrowErrorCodeIfFalse(code == ERROR_SUCCESS, code);
}

void ThrowLastErrorIfSet() {
    ThrowIfSystemError(::GetLastError());
}

void ThrowLastErrorIfNull(const void* handle) {
    if (!handle) ThrowLastErrorIfSet();
    ThrowIfOutOfMemory(handle);
}

void ThrowLastErrorIfFalse(bool succeeded) {
    ThrowErrorCodeIfFalse(succeeded, ::GetLastError());
}

void ThrowIfOutOfMemory(const void* memory) {
    ThrowErrorCodeIfFalse(memory != nullptr, ERROR_OUTOFMEMORY);
}

void ThrowErrorCodeIfFalse(bool succeeded, DWORD code) {
    if (!succeeded) throw CSystemError{code};
}

}  // namespace Orvix
