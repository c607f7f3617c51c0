#include "core/errors/guard.h"
#include "core/errors/host_error.h"
#include "core/host_link/lumetra_filter.h"

#include <utility>

namespace Orvix {

using Lumetra::FilterBlock;
using Lumetra::Result;
using Lumetra::Selector;

namespace {

/// Whatever was thrown, the host must not read it as success.
Result ToFailure(int code) {
    const bool isHostCode = code != Lumetra::kResult_NoError && std::in_range<Result>(code);
    return isHostCode ? static_cast<Result>(code) : Lumetra::kResult_Failed;
}

template <std::predicate Handler>
Result GuardedSelectorCall(Handler handler) {
    try {
        return handler() ? Lumetra::kResult_NoError : Lumetra::kResult_Failed;
    } catch (const CLumetraError& error) {
        return ToFailure(error.GetCode());
    } catch (Result code) {
        return ToFailure(code);
    } catch (int code) {
        return ToFailure(code);
    } catch (...) {
        ReportCurrentException();
        return Lumetra::kResult_Failed;
    }
}

}  // namespace

Result CLumetraFilter::CallAbout(const Lumetra::AboutRecord* record) {
    SetAboutRecord(record);
    fSelector = Selector::About;
    fSawParameters = false;
    return GuardedSelectorCall([this] {
        OnAbout();
        return true;
    });
}

Result CLumetraFilter::CallParameters(FilterBlock* block) {
    Enter(Selector::Parameters, block);
    fSawParameters = true;
    return GuardedSelectorCall([this] { return DoParameters(); });
}

Result CLumetraFilter::CallPrepare(FilterBlock* block) {
    Enter(Selector::Prepare, block);
    return GuardedSelectorCall([this] {
        NegotiateHostMemory();
        return GoOnIf(DoPrepare());
    });
}

Result CLumetraFilter::CallStart(FilterBlock* block) {
    Enter(Selector::Start, block);
    return GuardedSelectorCall([this] {
        InstallVirtualHeap();
        return GoOnIf(DoStart());
    });
}

Result CLumetraFilter::CallContinue(FilterBlock* block) {
    Enter(Selector::Continue, block);
    return GuardedSelectorCall([this] { return DoContinue(); });
}

Result CLumetraFilter::CallFinish(FilterBlock* block) {
    Enter(Selector::Finish, block);
    return GuardedSelectorCall([this] {
        DoFinish();
        fSawParameters = false;
        return true;
    });
}

void CLumetraFilter::Enter(Selector selector, FilterBlock* block) {
    fSelector = selector;
    SetParamBlock(block);
}

bool CLumetraFilter::GoOnIf(bool succeeded) {
    if (!succeeded) fSawParameters = false;
    return succeeded;
}

}  // namespace Orvix
