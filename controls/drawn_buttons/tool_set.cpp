#include "controls/drawn_buttons/tool_set.h"

namespace Orvix {
namespace {

constinit CToolSet* gFirstToolSet = nullptr;

}  // namespace

CToolSet::CToolSet() : fNext(gFirstToolSet) {
    gFirstToolSet = this;
}

CToolSet::~CToolSet() {
    CToolSet** link = &gFirstToolSet;
    while (*link && *link != this)
        link = &(*link)->fNext;
    if (*link) *link = fNext;
}

CToolSet* FindToolSet(CObjID id) {
    for (CToolSet* set = gFirstToolSet; set; set = set->fNext) {
        if (set->GetToolSetId() == id) return set;
    }
    return nullptr;
}

}  // namespace Orvix
