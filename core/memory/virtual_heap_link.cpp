#include "core/memory/virtual_heap_link.h"

namespace Orvix {
namespace {

IVirtualHeapLink* gLink = nullptr;

}  // namespace

void SetVirtualHeapLink(IVirtualHeapLink* link) {
    gLink = link;
}

IVirtualHeapLink* GetVirtualHeapLink() {
    return gLink;
}

}  // namespace Orvix
