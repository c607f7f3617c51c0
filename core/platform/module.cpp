#include "core/platform/module.h"

namespace Orvix {
namespace {

HINSTANCE gModuleInstance = nullptr;

}  // namespace

void SetModuleInstance(HINSTANCE instance) {
    gModuleInstance = instance;
}

HINSTANCE GetModuleInstance() {
    return gModuleInstance;
}

HINSTANCE GetHostModuleHandle() {
    return ::GetModuleHandleW(nullptr);
}

HANDLE GetProcessHeapHandle() {
    return ::GetProcessHeap();
}

}  // namespace Orvix
