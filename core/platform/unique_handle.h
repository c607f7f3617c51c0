#pragma once

#include "core/platform/win32.h"

#include <memory>
#include <type_traits>

namespace Orvix {

/// The deleter of a UniqueHandle: hands the handle to the function `Free`.
template <auto Free>
struct HandleDeleter {
    template <class Handle>
    void operator()(Handle handle) const noexcept {
        Free(handle);
    }
};

/// Owns a native handle and gives it to `Free` in the end. Null means none: test a call that fails with
/// INVALID_HANDLE_VALUE before wrapping its result.
template <class Handle, auto Free>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Free>>;

using UniqueKernelHandle = UniqueHandle<HANDLE, ::CloseHandle>;
using UniqueLibrary = UniqueHandle<HMODULE, ::FreeLibrary>;
using UniqueBitmap = UniqueHandle<HBITMAP, ::DeleteObject>;

/// A library's export as a pointer of type `Function*`; null when the library or the export is missing.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(library, name))) : nullptr;
}

}  // namespace Orvix
