#pragma once

#include "engine/scripting/host_suites.h"

#include <utility>

namespace Project {

enum class Ownership { Owned, Borrowed };

/// A scripting object of the host's: a descriptor, a list or a reference. What the host refuses is thrown as a
/// CLumetraError, save a failure to free.
template <class Suite, class Handle>
class PActionObject {
public:
    /// Makes a new, empty one.
    explicit PActionObject(Ownership ownership = Ownership::Owned)
        : PActionObject(AskSuite<Handle>(&Suite::make), ownership) {}
    /// The handle may be null.
    PActionObject(Handle handle, Ownership ownership) : fHandle(handle), fOwnership(ownership) {}
    PActionObject(PActionObject&& other) noexcept
        : fHandle(std::exchange(other.fHandle, nullptr)), fOwnership(other.fOwnership) {}
    ~PActionObject() {
        if (fHandle && fOwnership == Ownership::Owned && gSuite<Suite>) gSuite<Suite>->free(fHandle);
    }

    Handle Get() const { return fHandle; }

    // CallSuite and AskSuite for any procedure that takes the object first.

    template <class Proc, class... Arguments>
    void Call(Proc Suite::*proc, Arguments... arguments) const {
        CallSuite(proc, fHandle, arguments...);
    }
    template <class Answer, class Proc, class... Arguments>
    Answer Ask(Proc Suite::*proc, Arguments... arguments) const {
        return AskSuite<Answer>(proc, fHandle, arguments...);
    }

private:
    Handle fHandle;
    Ownership fOwnership;
};

}  // namespace Project
