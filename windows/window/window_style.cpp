/*
 * Turns a window kind and the features asked for into native style bits, the features granted and
 * a modal flag. A constant table holds the rules for each kind; FindRule picks one, and
 * GetWindowStyle applies it. The granted features are settled first, because the edge and the
 * caption buttons are derived from them and not from the request. Nothing here keeps state or
 * touches a window, so the same input gives the same result.
 */
#include "windows/window/window_style.h"

#include <algorithm>

namespace Orvix {
namespace {

struct KindRule {
    WindowKind kind;
    /// The rule is for windows that ask for these.
    WindowFeatures given{};
    DWORD style = 0;
    DWORD extendedStyle = 0;
    /// Added to the extended style of a window that cannot be sized.
    DWORD fixedEdge = 0;
    // Added after the forbidden ones are taken out, so a feature named in both is granted.
    WindowFeatures forced{};
    WindowFeatures forbidden{};
    bool modal = false;
};

constexpr WindowFeatures kDocumentFeatures = kWin_CanMove | kWin_CanClose;
// Alerts and immovable dialogs use this to drop whatever else was asked for, and keep only moving
// if it was requested.
constexpr WindowFeatures kAllButMoving = kWin_AllFeatures.Without(kWin_CanMove);
constexpr DWORD kBareDialogStyle = WS_POPUP | WS_DLGFRAME;

// The first rule that fits holds.
// clang-format off
constexpr KindRule kKindRules[] = {
    {.kind = kWin_Document, .style = WS_CAPTION | WS_CLIPCHILDREN, .fixedEdge = WS_EX_WINDOWEDGE,
     .forced = kDocumentFeatures},
    {.kind = kWin_DocumentSeamless, .style = WS_CAPTION | WS_CLIPCHILDREN, .fixedEdge = WS_EX_WINDOWEDGE,
     .forced = kDocumentFeatures},
    {.kind = kWin_Alert, .given = kWin_CanMove, .style = WS_CAPTION,
     .extendedStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST,
     .forced = kWin_DisableOwner, .forbidden = kAllButMoving, .modal = true},
    {.kind = kWin_Alert, .style = kBareDialogStyle,
     .forced = kWin_DisableOwner, .forbidden = kAllButMoving, .modal = true},
    {.kind = kWin_Dialog, .given = kWin_CanMove, .style = WS_CAPTION, .fixedEdge = WS_EX_DLGMODALFRAME,
     .forced = kWin_DisableOwner, .modal = true},
    {.kind = kWin_Dialog, .style = kBareDialogStyle,
     .forced = kWin_DisableOwner, .forbidden = kAllButMoving, .modal = true},
    {.kind = kWin_Palette, .style = WS_CAPTION, .extendedStyle = WS_EX_TOOLWINDOW,
     .forced = kWin_CanMove},
    {.kind = kWin_TopmostPalette, .style = WS_CAPTION, .extendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
     .forced = kWin_CanMove},
    {.kind = kWin_Toolbar, .style = WS_POPUP | WS_BORDER,
     .forbidden = kWin_AllFeatures},
    {.kind = kWin_Popup, .style = kBareDialogStyle, .extendedStyle = WS_EX_TOPMOST,
     .forbidden = kWin_AllFeatures | kWin_DisableOwner},
    {.kind = kWin_MDIFrame, .style = WS_CAPTION, .fixedEdge = WS_EX_WINDOWEDGE,
     .forced = kDocumentFeatures},
    {.kind = kWin_MDIDocument, .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CAPTION, .extendedStyle = WS_EX_MDICHILD,
     .fixedEdge = WS_EX_WINDOWEDGE, .forced = kDocumentFeatures},
    {.kind = kWin_Child, .style = WS_CHILD | WS_CLIPSIBLINGS, .extendedStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW,
     .forbidden = kWin_AllFeatures | kWin_DisableOwner | kWin_DropFiles},
    {.kind = kWin_Layered, .style = WS_POPUP, .extendedStyle = WS_EX_TOOLWINDOW | WS_EX_LAYERED},
    {.kind = kWin_BareTool, .style = WS_POPUP, .extendedStyle = WS_EX_TOOLWINDOW},
    {.kind = kWin_Bare, .style = WS_POPUP},
};
// clang-format on

/// What a feature adds to a window that has a caption.
constexpr struct {
    // Each entry is tested by itself, so one window can collect several of these bits.
    WindowFeatures feature;
    DWORD style;
} kCaptionStyles[] = {
    {kWin_CanClose, WS_SYSMENU},
    {kWin_CanSize, WS_THICKFRAME},
    {kWin_CanZoom, WS_MAXIMIZEBOX},
    {kWin_CanCollapse, WS_MINIMIZEBOX},
};

// Order in the table matters for kinds with two rules. A kWin_Dialog that asks for kWin_CanMove
// stops at the captioned rule; without it the search goes on to the next one, with
// kBareDialogStyle. Swapping them could hide the captioned rule.
KindRule FindRule(WindowKind kind, WindowFeatures features) {
    const auto found = std::ranges::find_if(
        kKindRules, [&](const KindRule& rule) { return rule.kind == kind && features.Has(rule.given); });
    // The fallback has zero styles, forbids and forces nothing, and is not modal.
    return found == std::end(kKindRules) ? KindRule{.kind = kind} : *found;
}

}  // namespace

WindowStyle GetWindowStyle(WindowKind kind, WindowFeatures features) {
    const KindRule rule = FindRule(kind, features);
    WindowStyle result{rule.style, rule.extendedStyle, features.Without(rule.forbidden) | rule.forced, rule.modal};
    // Tests what was granted, so a window whose kind forbids sizing counts as fixed even if it
    // asked to be sized. A movable dialog without kWin_CanSize gains WS_EX_DLGMODALFRAME here; for
    // kinds with no fixedEdge the OR adds nothing.
    if (!result.fFeatures.Has(kWin_CanSize)) {
        result.fExtendedStyle |= rule.fixedEdge;
        // Both only make sense for a window that can be sized, so they go even when asked for.
        result.fFeatures.Clear(kWin_HasSizeBox | kWin_LiveResize);
    }
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be present. A plain nonzero
    // test would also accept the toolbar's WS_BORDER or the bare dialog's WS_DLGFRAME and give
    // them caption buttons.
    if ((rule.style & WS_CAPTION) == WS_CAPTION) {
        for (const auto& [feature, style] : kCaptionStyles) {
            // A kWin_Document that asks for nothing still gets WS_SYSMENU, since its rule forces
            // kWin_CanClose.
            if (result.fFeatures.Has(feature)) result.fStyle |= style;
        }
    }
    return result;
}

}  // namespace Orvix
