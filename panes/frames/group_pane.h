#pragma once

#include "panes/frames/frame_pane.h"

namespace Orvix {

class CButtonControl;

/// A frame pane that makes the radio buttons among its direct children one choice: a click on one turns the others
/// off and reports the chosen button's id up the supervisor chain as a CValMsg<CObjID>, and the arrow keys move the
/// keyboard target between them. A radio button nested deeper is no member.
class CGroupPane : public CFramePane {
public:
    using CFramePane::CFramePane;

    /// The first member that is on; the null id when none is.
    virtual CObjID GetChosenId() const;
    /// Turns on the members with that id and off all others, and reports nothing. The null id turns all off.
    virtual void SetChosenId(CObjID id);

    // The members whose messengers are engaged, in child order. Null while the group's messenger is not activated.
    virtual CPane* GetFirstRadio() const;
    virtual CPane* GetLastRadio() const;
    /// The engaged member after (or before) the current one, wrapping around; with no current member, the first (or
    /// last).
    virtual CPane* GetNextRadio(const CPane* current, TabDirection direction) const;

    /// Makes the member the only one on and, when the choice moved from one member to another, reports it. A pane
    /// that is no member changes nothing.
    virtual void Choose(CPane& member);

    /// The member button of a child, or null.
    static CButtonControl* AsRadio(CPane& child);

protected:
    /// Chooses the member whose click the command reports, and lets the command go on up.
    bool DoCommand(const CCommandMessage& message) override;
    /// The arrow keys move the target between the members; the others go to the view.
    bool DoKeyboard(const CKeyboardMessage& message) override;

private:
    bool IsMember(const CMessenger* messenger) const;
    CPane* GetSubTarget() const;
};

}  // namespace Orvix
