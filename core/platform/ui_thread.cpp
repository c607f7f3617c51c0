#include "core/platform/ui_thread.h"

namespace Orvix {
namespace {

DWORD gUIThreadId = 0;

}  // namespace

DWORD GetUIThreadId() {
    return gUIThreadId;
}

void SetUIThreadId(DWORD threadId) {
    gUIThreadId = threadId;
}

}  // namespace Orvix
