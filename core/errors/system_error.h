#pragma once

#include "core/errors/exception.h"
#include "core/platform/win32.h"

namespace Orvix {

/// A failure of the operating system, with its Win32 error code.
class CSystemError : public CException {
public:
    explicit CSystemError(DWORD code) : fCode(code) {}

    DWORD GetCode() const { return fCode; }
    /// The system's own text, with its final line break; empty for a code that it does not know.
    CStr GetExplanation() const override;

private:
    DWORD fCode;
};

// Each of these throws a CSystemError.

void ThrowIfSystemError(DWORD code);
void ThrowLastErrorIfSet();
/// A last error of 0 is taken for lack of memory.
void ThrowLastErrorIfNull(const void* handle);
/// Throws even when the last error is 0.
void ThrowLastErrorIfFalse(bool succeeded);
void ThrowIfOutOfMemory(const void* memory);
void ThrowErrorCodeIfFalse(bool succeeded, DWORD code);

}  // namespace Orvix
