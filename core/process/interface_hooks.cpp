#include "core/process/interface_hooks.h"

namespace Orvix {
namespace {

IInterfaceHooks* gInterfaceHooks = nullptr;

}  // namespace

IInterfaceHooks* GetInterfaceHooks() {
    return gInterfaceHooks;
}

void SetInterfaceHooks(IInterfaceHooks* hooks) {
    gInterfaceHooks = hooks;
}

}  // namespace Orvix
