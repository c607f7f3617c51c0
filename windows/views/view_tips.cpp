// A view's tips, and which of them the pointer brings up.
#include "windows/tips/tip.h"
#include "windows/views/view.h"

#include <algorithm>
#include <utility>

namespace Orvix {

void CView::AddTipInRect(const CStr& text, const IntRect& rect, TipKind kind) {
    PushTip(std::make_unique<CTip>(*this, text, kind, rect));
}

void CView::AddTipEx(const CStr& text, TipKind kind, std::uint32_t extra) {
    PushTip(std::make_unique<CTip>(*this, text, kind, IntRect{}, extra));
}

void CView::PushTip(std::unique_ptr<CTip> tip) {
    if (tip) fTips.push_back(std::move(tip));
}

void CView::DeleteTips() {
    // A tip that goes may make its window ask for tips, so the list is emptied first.
    const auto tips = std::exchange(fTips, {});
}

CTip* CView::FindTip(TipKind kind, TipKind fallbackKind) const {
    if (const auto tip = std::ranges::find(fTips.rbegin(), fTips.rend(), kind, &CTip::GetKind); tip != fTips.rend()) {
        return tip->get();
    }
    const auto fallback = std::ranges::find(fTips, fallbackKind, &CTip::GetKind);
    return fallback != fTips.end() ? fallback->get() : nullptr;
}

void CView::ShowHoverTip(const CEventInfo& event) {
    CTip* const tip = IsEnabled() ? FindTip(TipKind::HoverEnabled, TipKind::Hover) : FindTip(TipKind::HoverDisabled);
    if (!tip && fParent) return fParent->ShowHoverTip(event.OffsetBy(GetParentOffsetReal()));
    CTip::SetCurrent(tip);
}

void CView::ShowStatusTip(const CEventInfo& event) {
    CTip* const tip = FindTip(IsEnabled() ? TipKind::StatusEnabled : TipKind::StatusDisabled, TipKind::Status);
    if (!tip && fParent) return fParent->ShowStatusTip(event.OffsetBy(GetParentOffsetReal()));
    CTip::SetStatus(tip);
}

}  // namespace Orvix
