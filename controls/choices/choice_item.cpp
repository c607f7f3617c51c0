/*
 * Holds one entry's text, images and spacing, and draws it when the native list asks. A setter
 * that changes the look stores its value and then has the owning list refresh the entry, so the
 * owner must outlive the entry. Draw settles the state and paints the background; DrawContent then
 * lays out the separator line, or the image and the text, from left to right.
 */
#include "controls/choices/choice_item.h"

#include "controls/choices/choice_list.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"

#include <cmath>

namespace Orvix {
namespace {

/// Between the edge, the image and the text.
constexpr std::int32_t kContentGap = 2;

}  // namespace

CChoiceItem::CChoiceItem(CChoiceList& owner, const CStr& text, ChoiceItemFlags flags)
    : fOwner(owner),
      fFlags(flags.Has(kChoiceItem_Separator) ? flags | kChoiceItem_Disabled : flags),
      fText(text.Localized()) {}

void CChoiceItem::Refresh(Repaint when) {
    // The index is looked up each time, because insertions and removals shift it.
    fOwner.RefreshItem(fOwner.FindItem(*this), when);
}

void CChoiceItem::SetText(const CStr& text, Repaint when) {
    fText = text.Localized();
    Refresh(when);
}

void CChoiceItem::Enable(bool enabled, Repaint when) {
    // A separator stays disabled.
    fFlags.Set(kChoiceItem_Disabled, !enabled || IsSeparator());
    Refresh(when);
}

void CChoiceItem::SetImages(const CStateImageSetRef& images, Repaint when) {
    // An empty set must leave no value behind: GetImages then gives null and DrawContent keeps no
    // room for an image.
    fImages.reset();
    if (!images.IsEmpty()) fImages = images;
    Refresh(when);
}

void CChoiceItem::SetImageGap(std::uint32_t pixels, Repaint when) {
    fImageGap = pixels;
    Refresh(when);
}

void CChoiceItem::SetIndent(std::uint32_t pixels, Repaint when) {
    fIndent = pixels;
    Refresh(when);
}

void CChoiceItem::Draw(CSystemPort& port, const IntRect& rect, const DRAWITEMSTRUCT& request) {
    // A disabled list makes each of its entries look disabled. Highlight and focus are shown only
    // while the list is also active.
    const bool enabled = fOwner.IsEnabled() && IsSelectable();
    const bool active = fOwner.IsActive();
    const bool live = enabled && active;
    const bool focus = live && (request.itemState & ODS_FOCUS);
    const bool highlighted = live && (request.itemState & ODS_SELECTED);
    CDrawTools& tools = *TheDrawTools();
    // The device context is the native list's, so what is changed in it must be put back before
    // returning.
    const CDeviceState saved = port.SaveDeviceState();

    port.FillRectWith(rect, highlighted ? tools.GetSelectionFill() : tools.GetWindowFill());
    const bool closedField = request.itemState & ODS_COMBOBOXEDIT;
    // With rect.left 10 and an indent of 16, content starts at 26 in the dropped list and at 10 in
    // the closed field.
    DrawContent(port, rect, rect.left + (closedField ? 0 : static_cast<std::int32_t>(fIndent)),
                {enabled, active, highlighted});
    port.RestoreDeviceState(saved);
    // DrawFocusRect inverts what is on the screen, so it comes after the background and the
    // content.
    if (focus) ::DrawFocusRect(request.hDC, &request.rcItem);
}

void CChoiceItem::DrawContent(CSystemPort& port, const IntRect& rect, std::int32_t left,
                              const ImageConditions& state) const {
    CDrawTools& tools = *TheDrawTools();
    const std::int32_t centre = rect.top + (rect.bottom - rect.top) / 2;
    if (IsSeparator()) {
        port.FillRectWith({rect.left, centre, rect.right, centre + 1}, tools.GetItemFrameFill());
        return;
    }
    // With left 0, an image 16 wide and an image gap of 4, the image starts at 2 and the text at 2
    // + 16 + 4 + 2 = 24.
    std::int32_t x = left;
    if (fImages) {
        const CResourceImage image = fImages->GetImageForState(state);
        x += kContentGap;
        const auto halfHeight = static_cast<std::int32_t>(std::floor(image.GetSize().y * 0.5));
        port.DrawImageAt(image, {x, centre - halfHeight});
        // The gap lies after the image, not over it.
        x += image.GetSize().x + static_cast<std::int32_t>(fImageGap);
    }
    if (fText.IsEmpty()) return;
    CFont font = fOwner.GetControlFont();
    if (state.pressed) font.SetColor(tools.GetSelectedTextColor());
    x += kContentGap;
    const CStr fitted = port.FitTextWith(fText, font, rect.right - x - 1, kTrim_End);
    const bool live = state.enabled && state.active;
    port.DrawTextAtWith(fitted, {x, centre}, font, kAlign_Left, TextAnchor::Middle,
                        live ? TextFlags{} : kText_Disabled);
}

}  // namespace Orvix
