/*
 * Switches between alternative child panes by showing one and hiding the others. The current case
 * is remembered by its id, not by pointer or index, so lookups search the children again and
 * follow changes in their order. Both selection methods clear that id first and set it only when a
 * case matches, which makes an unknown id or index end as no case at all.
 */
#include "panes/frames/switch_pane.h"

#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/frames/case_pane.h"
#include "windows/views/view_readers.h"

namespace Orvix {
namespace {

constexpr ObjIDReader ReadCaseId{"case_id"};

}  // namespace

CSwitchPane::CSwitchPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target}), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})),
      fCurrentId(ReadCaseId(context, {})) {}

void CSwitchPane::OnReady() {
    CPane::OnReady();
    // The constructor only stored the id, as the children did not exist yet. Selecting it here
    // brings their visibility into line with it, and clears the id when no case has it.
    SelectCaseById(fCurrentId);
}

std::vector<CCasePane*> CSwitchPane::GetCases() const {
    std::vector<CCasePane*> cases;
    for (CPane* child : GetChildren()) {
        if (auto* const found = dynamic_cast<CCasePane*>(child)) cases.push_back(found);
    }
    return cases;
}

std::size_t CSwitchPane::CountCases() const {
    return GetCases().size();
}

CCasePane* CSwitchPane::CaseAt(std::size_t index) const {
    const std::vector<CCasePane*> cases = GetCases();
    // Indexes count from 1, so with three cases index 3 reads element 2, while 0 and 4 give null.
    return index >= 1 && index <= cases.size() ? cases[index - 1] : nullptr;
}

CCasePane* CSwitchPane::CaseAtDisplayIndex(std::size_t displayIndex) const {
    return CaseAt(DisplayIndexToCaseIndex(displayIndex));
}

CCasePane* CSwitchPane::FindCase(CObjID id) const {
    if (!id) return nullptr;
    for (CCasePane* found : GetCases()) {
        if (found->GetId() == id) return found;
    }
    return nullptr;
}

CObjID CSwitchPane::GetCaseIdAt(std::size_t displayIndex) const {
    const CCasePane* const found = CaseAtDisplayIndex(displayIndex);
    return found ? found->GetId() : CObjID{};
}

std::size_t CSwitchPane::IndexOfCaseId(CObjID id) const {
    if (!id) return 0;
    std::size_t index = 0;
    for (const CCasePane* found : GetCases()) {
        ++index;
        if (found->GetId() == id) return CaseIndexToDisplayIndex(index);
    }
    return 0;
}

// By value: a caller may pass the current id, which is cleared first.
void CSwitchPane::SelectCaseById(CObjID id) {
    fCurrentId = {};
    for (CPane* child : GetCases()) {
        if (id && child->GetId() == id) {
            // The id is stored before Show, so that anything Show sets off already finds the new
            // current case.
            fCurrentId = id;
            child->Show();
        } else {
            child->Hide();
        }
    }
}

void CSwitchPane::SelectCaseAtDisplayIndex(std::size_t displayIndex) {
    fCurrentId = {};
    // 0 means no case and bypasses the conversion, which an override could map to a real case. The
    // counter below starts at 1, so a target of 0 matches nothing and every case is hidden.
    const std::size_t target = displayIndex ? DisplayIndexToCaseIndex(displayIndex) : 0;
    std::size_t index = 0;
    for (CPane* child : GetCases()) {
        if (++index == target) {
            fCurrentId = child->GetId();
            child->Show();
        } else {
            child->Hide();
        }
    }
}

}  // namespace Orvix
