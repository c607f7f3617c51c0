#include "core/host_link/lumetra_filter.h"

namespace Orvix {
namespace {

constexpr WindowNaming kFilterWindowNaming{L"LXFilter", 'FiWi', 'FiVw', 'FiCo', 'FiRp', 'FiCb'};

}  // namespace

CLumetraFilter* CurrentFilter() {
    return dynamic_cast<CLumetraFilter*>(CurrentPlugin());
}

void CLumetraFilter::SetHostByteFlag(bool flag) {
    if (Lumetra::FilterBlock* block = GetParamBlock()) block->byteFlag = flag;
}

const WindowNaming& CLumetraFilter::GetWindowNaming() const {
    return kFilterWindowNaming;
}

}  // namespace Orvix
