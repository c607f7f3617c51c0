#pragma once

#include "controls/choices/radio_popup.h"

#include <cstddef>

namespace Orvix {

class CCasePane;
class CSwitchPane;

/// A pop-up choice that lists the cases of a switch pane by title and shows the one chosen. The switch pane is the
/// view of the window with the switch id, looked up whenever it is needed; its current index is the pop-up's value.
class CSwitchPopup : public CRadioPopup {
public:
    /// Reads the pop-up choice's keys and then "switch_id".
    CSwitchPopup(CView& parent, const CViewBuildContext& context);

    CObjID GetSwitchId() const { return fSwitchId; }
    /// Null without a switch id, outside a window, or when the window's view of that id is no switch pane.
    virtual CSwitchPane* GetSwitchPane() const;
    /// The null id without a switch pane.
    virtual CObjID GetCurrentCaseId() const;
    virtual CCasePane* GetCurrentCase() const;

    // The pop-up's value follows. Neither reports anything.
    virtual void SelectCaseById(CObjID id);
    virtual void SelectCaseAtIndex(std::size_t displayIndex);

    /// One entry per case, in display order, with the case's title.
    virtual void RebuildItems();
    /// The value becomes the switch pane's current index, or 0 without one.
    virtual void SyncValue();

    /// A new choice made by the user shows its case, and is then reported as the pop-up choice reports.
    void SelectWithMessage(std::uint32_t start, std::uint32_t previous, std::uint32_t value, bool tracking,
                           bool post) override;

protected:
    void OnReady() override;

private:
    CObjID fSwitchId;
};

}  // namespace Orvix
