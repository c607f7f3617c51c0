#pragma once

#include "drawing/ports/graphics_port.h"

namespace Orvix {

/// Puts a port's origin and clip back at the end of the scope.
class [[nodiscard]] CPortState {
public:
    explicit CPortState(CGraphicsPort& port) : fPort(port), fSaved(port.SaveOriginAndClip()) {}
    CPortState(const CPortState&) = delete;
    CPortState& operator=(const CPortState&) = delete;
    ~CPortState() { fPort.RestoreOriginAndClip(fSaved); }

private:
    CGraphicsPort& fPort;
    const CGraphicsPort::OriginAndClip fSaved;
};

}  // namespace Orvix
