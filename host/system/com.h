#pragma once

#include "core/platform/win32.h"
#include "host/system/failure.h"

#include <ole2.h>
#include <wrl/client.h>

namespace StandIn {

using Microsoft::WRL::ComPtr;

/// Keeps OLE initialised on this thread. Scopes nest.
class OleScope {
public:
    OleScope() {
        if (FAILED(::OleInitialize(nullptr))) throw Failure{"OLE cannot be started on this thread"};
    }
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;
    ~OleScope() { ::OleUninitialize(); }
};

}  // namespace StandIn
