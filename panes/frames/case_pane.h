#pragma once

#include "windows/views/pane.h"

namespace Orvix {

/// One of the alternative contents of a switch pane, with the name that a tab or a pop-up shows for it.
class CCasePane : public CPane {
public:
    /// Reads the pane's keys and "title", which is localised.
    CCasePane(CView& parent, const CViewBuildContext& context);

    virtual CStr GetTitle() const { return fTitle; }
    /// Stored as it is, not localised.
    virtual void SetTitle(const CStr& title) { fTitle = title; }

private:
    CStr fTitle;
};

}  // namespace Orvix
