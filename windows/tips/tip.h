#pragma once

#include "core/geometry/rect.h"
#include "core/platform/win32.h"
#include "core/text/str.h"
#include "windows/tips/tip_kind.h"
#include "windows/tips/tip_window.h"

#include <cstdint>
#include <optional>

namespace Orvix {

class CView;

/// A short text about a view, which owns it. As the current tip it appears at the resting pointer; as the status tip
/// it is handed to the view's window. There is at most one of each.
class CTip {
public:
    /// The text is localisable; when it is empty, the view is asked for one each time. An empty rectangle stands for
    /// the view's GetTipRect.
    CTip(CView& view, const CStr& text, TipKind kind, const IntRect& rect = {}, std::uint32_t extra = 0);
    CTip(const CTip&) = delete;
    CTip& operator=(const CTip&) = delete;
    ~CTip();

    TipKind GetKind() const { return fKind; }
    std::uint32_t GetExtra() const { return fExtra; }

    /// The tip appears after the system's delay, or at once when another has only just gone.
    static void SetCurrent(CTip* tip);
    static void HideCurrent() { SetCurrent(nullptr); }
    /// Status tips are not affected.
    static void EnableTips(bool enable);
    /// Gets every message of the loop: the pointer's moves bring the current tip up, and keys and buttons dismiss it.
    static void RelayToCurrent(const MSG& message);
    /// Answers TTN_GETDISPINFOW.
    static void OnTextRequest(NMTTDISPINFOW& request);

    static void SetStatus(CTip* tip);
    static void ClearStatus() { SetStatus(nullptr); }

private:
    void Show(TipDelay delay);
    void Hide();
    bool IsShowing() const { return fWindow && fWindow->IsVisible(); }
    /// A tip that was seen stays away while it is current; one that was still waiting starts over with the next move.
    void Refresh();
    CStr GetStatusText() const;

    CView& fView;
    const CStr fText;
    const TipKind fKind;
    const IntRect fRect;
    const std::uint32_t fExtra;
    std::optional<CTipWindow> fWindow;
};

}  // namespace Orvix
