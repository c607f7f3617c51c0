/*
 * Keeps an icon, an alternate icon and an offset, and draws one image of the chosen set around the
 * middle of the content. Measuring and drawing both ask GetCurrentIcon, so the minimum size
 * follows the set that is shown.
 */
#include "controls/drawn_buttons/icon_button.h"

#include "core/process/process.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"

namespace Orvix {

CIconButton::CIconButton(CView& parent, const CViewBuildContext& context)
    : CButton(parent, context),
      fIcon(ReadIcon(context)),
      fAlternateIcon(context.GetStateImages("icon_dbg")),
      fIconOffset(ReadIconOffset(context, {})) {}

CIconButton::CIconButton(CView& parent, const IntRect& frame, ViewBinding binding, ViewOptions options,
                         const CStateImageSetRef& icon, IntPoint offset, CObjID id, ButtonKind kind, ButtonValue value,
                         ButtonStyle style)
    : CButton(parent, frame, binding, options, id, kind, value, style), fIcon(icon), fIconOffset(offset) {}

void CIconButton::SetIcon(const CStateImageSetRef& icon, Repaint when) {
    fIcon = icon;
    RedrawOwn(when);
}

void CIconButton::SetAlternateIcon(const CStateImageSetRef& icon, Repaint when) {
    fAlternateIcon = icon;
    RedrawOwn(when);
}

void CIconButton::SetIconOffset(IntPoint offset, Repaint when) {
    fIconOffset = offset;
    RedrawOwn(when);
}

const CStateImageSetRef& CIconButton::GetCurrentIcon() const {
    const CProcess* const process = CurrentProcess();
    // The comparison is strict: a factor of 0.46 asks for the alternate, 0.47 does not. Without a
    // current process the icon is used.
    const bool wantsAlternate = process && process->GetResolutionFactor() < kAlternateIconFactor;
    return wantsAlternate && !fAlternateIcon.IsEmpty() ? fAlternateIcon : fIcon;
}

IntPoint CIconButton::GetMinimumSize() const {
    // An icon of 16 by 16 with insets of 3 on each side gives 22 by 22.
    return GetLookInsets().GetOuter(IntRect::At({}, GetCurrentIcon().GetSize())).GetSize();
}

void CIconButton::DrawButtonContent(CSystemPort& port, const IntRect& content) {
    // The middle is truncated before the offset is added: a left of 10 and a width of 15 give
    // 17.5, so 17.
    const IntPoint center =
        TruncToIntPoint({content.left + content.GetWidth() * 0.5, content.top + content.GetHeight() * 0.5}) +
        fIconOffset;
    ImageConditions conditions = GetImageConditions();
    // Changes a local copy, so the button's rollover flag stays as it is.
    conditions.rollover = conditions.rollover || GetValue() == kOn;
    port.DrawImageAt(GetCurrentIcon().GetImageForState(conditions), center, kAnchor_Center);
}

}  // namespace Orvix
