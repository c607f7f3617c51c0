#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

/// The way to every other suite. A suite is a struct of procedures with a `kName` and a `kVersion`.
struct BasicSuite {
    /// The suite stays valid until it is released. Fails for a name or a version that the host does not have.
    Proc<Result(const char* name, std::int32_t version, const void** suite)> acquire{};
    /// Once for each acquisition that succeeded.
    Proc<Result(const char* name, std::int32_t version)> release{};
};
static_assert(offsetof(BasicSuite, acquire) == ProcOffset(0));
static_assert(offsetof(BasicSuite, release) == ProcOffset(1));

}  // namespace Lumetra
