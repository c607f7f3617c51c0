/*
 * Gives a host handle an owner that disposes of it through the handle suite, or does nothing while
 * that slot is empty.
 */
#pragma once

#include "core/host_interface/memory_suites.h"
#include "core/platform/unique_handle.h"
#include "engine/scripting/host_suites.h"

namespace Project {

inline void DisposeHostHandle(Lumetra::Handle handle) {
    if (const auto* const suite = gSuite<Lumetra::HandleSuite>) suite->dispose(handle);
}

using UniqueHostHandle = Orvix::UniqueHandle<Lumetra::Handle, DisposeHostHandle>;

}  // namespace Project
