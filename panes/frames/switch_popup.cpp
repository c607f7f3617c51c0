/*
 * Keeps a pop-up choice and a switch pane elsewhere in the window in step. Item n of the pop-up
 * stands for display index n of the switch pane, and 0 stands for no case. Selections made by code
 * go to the pane first and the value is then read back from it, while a choice by the user comes
 * in through SelectWithMessage.
 */
#include "panes/frames/switch_popup.h"

#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"
#include "panes/frames/case_pane.h"
#include "panes/frames/switch_pane.h"
#include "windows/views/context.h"

namespace Orvix {
namespace {

constexpr ObjIDReader ReadSwitchId{"switch_id"};

std::uint32_t AsValue(std::size_t index) {
    return static_cast<std::uint32_t>(index);
}

}  // namespace

CSwitchPopup::CSwitchPopup(CView& parent, const CViewBuildContext& context)
    : CRadioPopup(parent, context), fSwitchId(ReadSwitchId(context, {})) {}

void CSwitchPopup::OnReady() {
    CRadioPopup::OnReady();
    // The items are built before the value is set, so that the value refers to an entry that
    // exists.
    RebuildItems();
    SyncValue();
}

CSwitchPane* CSwitchPopup::GetSwitchPane() const {
    if (!fSwitchId || !GetWindow() || !GetContext()) return nullptr;
    // The result is not cached, so a switch pane that is removed or replaced leaves no stale
    // pointer behind. The cast also turns a failed search into null.
    return dynamic_cast<CSwitchPane*>(GetContext()->FindChild(fSwitchId, Search::Deep));
}

CObjID CSwitchPopup::GetCurrentCaseId() const {
    const CSwitchPane* const pane = GetSwitchPane();
    return pane ? pane->GetCurrentId() : CObjID{};
}

CCasePane* CSwitchPopup::GetCurrentCase() const {
    const CSwitchPane* const pane = GetSwitchPane();
    return pane ? pane->GetCurrentCase() : nullptr;
}

void CSwitchPopup::SelectCaseById(CObjID id) {
    if (CSwitchPane* const pane = GetSwitchPane()) {
        pane->SelectCaseById(id);
        // The index is read back from the pane instead of being derived from the argument: an id
        // that no case has gives 0.
        SetValue(AsValue(pane->GetCurrentIndex()), Repaint::Later);
    }
}

void CSwitchPopup::SelectCaseAtIndex(std::size_t displayIndex) {
    if (CSwitchPane* const pane = GetSwitchPane()) {
        pane->SelectCaseAtDisplayIndex(displayIndex);
        SetValue(AsValue(pane->GetCurrentIndex()), Repaint::Later);
    }
}

void CSwitchPopup::RebuildItems() {
    RemoveAllItems(SyncNative::Yes, Repaint::Later);
    if (const CSwitchPane* const pane = GetSwitchPane()) {
        const std::size_t count = pane->CountCases();
        for (std::size_t index = 1; index <= count; ++index) {
            const CCasePane* const shown = pane->CaseAtDisplayIndex(index);
            // A place without a case still gets an entry, with an empty title, because leaving it
            // out would shift all later items against their display indexes.
            AppendItem(shown ? shown->GetTitle() : CStr{}, SyncNative::Yes, Repaint::Later);
        }
    }
    SyncSelection(Repaint::Later);
}

void CSwitchPopup::SyncValue() {
    const CSwitchPane* const pane = GetSwitchPane();
    SetValue(pane ? AsValue(pane->GetCurrentIndex()) : 0, Repaint::Later);
}

void CSwitchPopup::SelectWithMessage(std::uint32_t start, std::uint32_t previous, std::uint32_t value, bool tracking,
                                     bool post) {
    if (tracking || value == previous) return;
    // The case is switched before the base class reports, so that a receiver of the report finds
    // the new case current.
    if (CSwitchPane* const pane = GetSwitchPane()) pane->SelectCaseAtDisplayIndex(value);
    CRadioPopup::SelectWithMessage(start, previous, value, false, post);
}

}  // namespace Orvix
