/*
 * Links the living tool sets into one list through fNext and keeps each set's attached buttons.
 */
#include "controls/drawn_buttons/tool_set.h"

#include "controls/drawn_buttons/tool_button.h"

#include <algorithm>

namespace Orvix {
namespace {

// Constant initialization has the list ready before a set is built during static initialization.
constinit CToolSet* gFirstToolSet = nullptr;

}  // namespace

CToolSet::CToolSet() : fNext(gFirstToolSet) {
    gFirstToolSet = this;
}

CToolSet::~CToolSet() {
    // Walks the pointers themselves, so unlinking the head works like unlinking any other set.
    CToolSet** link = &gFirstToolSet;
    while (*link && *link != this)
        link = &(*link)->fNext;
    if (*link) *link = fNext;

    // Emptying the member first keeps the loop valid if a button calls Detach meanwhile.
    for (CToolButton* const button : std::exchange(fButtons, {}))
        button->ForgetToolSet(*this);
}

void CToolSet::Attach(CToolButton& button) {
    if (std::ranges::find(fButtons, &button) == fButtons.end()) fButtons.push_back(&button);
}

void CToolSet::Detach(CToolButton& button) {
    std::erase(fButtons, &button);
}

void CToolSet::RefreshButtons() {
    // A refresh paints, and painting may run code that attaches or detaches buttons.
    const std::vector<CToolButton*> buttons = fButtons;
    for (CToolButton* const button : buttons) {
        if (std::ranges::find(fButtons, button) != fButtons.end()) button->Refresh(true);
    }
}

CToolSet* FindToolSet(CObjID id) {
    for (CToolSet* set = gFirstToolSet; set; set = set->fNext) {
        if (set->GetToolSetId() == id) return set;
    }
    return nullptr;
}

}  // namespace Orvix
