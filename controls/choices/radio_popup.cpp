#include "controls/choices/radio_popup.h"

#include "controls/choices/choice_port.h"
#include "controls/choices/choice_sizes.h"
#include "core/geometry/native_geometry.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr DWORD kListStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kCustomItemsStyle = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

}  // namespace

CRadioPopup::CRadioPopup(CView& parent, const CViewBuildContext& context)
    : CChoiceList(parent, context, ReadFrameInterior(context, &parent), {},
                  ReadViewOptions(context, {}, {.forced = kChoiceViewOptions}), ReadViewBinding(context, {}),
                  ReadViewId(context, {}), ReadControlFont(context)),
      fOptions(ReadRadioOptions(context, kRadio_NoOptions)) {
    const DWORD style = kListStyle | (fOptions.Has(kRadio_CustomItems) ? kCustomItemsStyle : 0);
    CreateNativeList(style, WindowTypeKind::RadioPopup, ReadMaxItems(context, kDefaultMaxItems));
    if (const auto width = context.FindInt("min_dropdown_width")) SetDropDownWidth(*width);
}

void CRadioPopup::MeasureForLayout(CView& root, CViewBuildContext& context) {
    MeasureChoiceForLayout(root, context, kFieldLinePadding);
}

IntPoint CRadioPopup::GetMinimumSize() const {
    if (!GetWindow()) return {kArrowColumnAndMargins, 0};
    CSystemPort& port = GetPort();
    std::int32_t widest = 0;
    for (std::uint32_t index = 1; index <= CountItems(); ++index) {
        widest = std::max(widest, port.MeasureTextWith(GetItemText(index), GetControlFont()));
    }
    return {kArrowColumnAndMargins + widest, LineHeight(port.GetFontInfo(GetControlFont())) + kFieldLinePadding};
}

void CRadioPopup::OnDraw(const CDrawArea& area) {
    DrawUnderlay(area);
    CChoiceList::OnDraw(area);
}

bool CRadioPopup::DrawItem(const DRAWITEMSTRUCT& request) {
    CRadioPort port{request.hDC, FromNative(request.rcItem)};
    DrawEntry(port, request);
    return true;
}

std::unique_ptr<CChoiceItem> CRadioPopup::MakeItem(const CStr& text, ChoiceItemFlags flags) {
    return std::make_unique<CRadioPopupItem>(*this, text, flags);
}

DropDownState& CRadioPopup::GetDropDownState() const {
    static DropDownState state;
    return state;
}

}  // namespace Orvix
