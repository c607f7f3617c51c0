#include "core/services/service.h"

#include <utility>

namespace Orvix {
namespace {

CService* gNewestService = nullptr;

}  // namespace

void CService::Link() {
    // A failed Recreate leaves the holder in the list.
    Unlink();
    fNext = std::exchange(gNewestService, this);
}

void CService::Unlink() {
    for (CService** link = &gNewestService; *link; link = &(*link)->fNext) {
        if (*link == this) {
            *link = std::exchange(fNext, nullptr);
            return;
        }
    }
}

void DestroyAllServices() {
    while (CService* service = gNewestService) {
        service->Unlink();
        service->DestroyInstance();
    }
}

}  // namespace Orvix
