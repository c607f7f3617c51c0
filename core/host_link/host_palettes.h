#pragma once

#include "core/platform/win32.h"

#include <vector>

namespace Orvix {

class CHostServices;

/// Gets the host's floating palettes and bars out of the way and brings them back: through the palette suite, or else
/// window by window.
class CHostPalettes {
public:
    explicit CHostPalettes(const CHostServices& host) : fHost(host) {}

    void Hide();
    /// Leaves hidden what was hidden before Hide.
    void Restore();

private:
    const CHostServices& fHost;
    std::vector<HWND> fHiddenWindows;
};

}  // namespace Orvix
