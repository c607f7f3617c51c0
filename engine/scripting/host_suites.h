// Where the suites of a run are found, and the one way to call their procedures.
#pragma once

#include "core/errors/host_error.h"

#include <type_traits>

namespace Project {

/// One slot for each suite, such as gSuite<Lumetra::ListSuite>. The plug-in object fills them in Prepare, and empties
/// them when it releases the suites.
template <class Suite>
inline const Suite* gSuite = nullptr;

/// Throws CLumetraError while the slot is empty.
template <class Suite>
const Suite& GetSuite() {
    if (!gSuite<Suite>) throw Orvix::CLumetraError{Lumetra::kResult_BadParameter};
    return *gSuite<Suite>;
}

/// Throws a nonzero result as a CLumetraError.
///
///     CallSuite(&Lumetra::FileListSuite::getFreeSpace, &byteCount);
template <class Suite, class... Parameters>
void CallSuite(Lumetra::Result (*Suite::*proc)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    const Lumetra::Result result = (GetSuite<Suite>().*proc)(arguments...);
    if (result != Lumetra::kResult_NoError) throw Orvix::CLumetraError{result};
}

/// The same for a procedure that answers through its last parameter.
template <class Answer, class Proc, class... Arguments>
Answer AskSuite(Proc proc, Arguments... arguments) {
    Answer answer{};
    CallSuite(proc, arguments..., &answer);
    return answer;
}

}  // namespace Project
