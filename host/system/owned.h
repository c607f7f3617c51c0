#pragma once

#include <memory>
#include <type_traits>

namespace StandIn {

template <auto kFree>
struct FreeWith {
    void operator()(auto* handle) const { kFree(handle); }
};

/// Owns a native handle whose empty value is null.
template <class Handle, auto kFree>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<kFree>>;

}  // namespace StandIn
