#pragma once

#include "core/ids/object_id.h"

namespace Orvix {

/// A group of tools of which one is current, as tool buttons show them. Every tool set is listed process-wide, from
/// its construction to its destruction, so that a button can find the set that its layout names.
class CToolSet {
public:
    CToolSet(const CToolSet&) = delete;
    CToolSet& operator=(const CToolSet&) = delete;
    virtual ~CToolSet();

    virtual CObjID GetToolSetId() const = 0;

protected:
    /// The newest set comes first in the list.
    CToolSet();

private:
    friend CToolSet* FindToolSet(CObjID id);

    CToolSet* fNext;
};

/// The first listed set with that id, or null. For the user-interface thread only.
CToolSet* FindToolSet(CObjID id);

}  // namespace Orvix
