#pragma once

#include "controls/choices/choice_list.h"
#include "layout/vocabulary/control_constants.h"

namespace Orvix {

/// An entry of a pop-up choice.
class CRadioPopupItem : public CChoiceItem {
public:
    using CChoiceItem::CChoiceItem;
};

/// A pane over one native drop-down list without an edit field. With kRadio_CustomItems the framework draws the
/// entries itself; with kRadio_ReportAll a choice of the entry that is already chosen is reported too.
class CRadioPopup : public CChoiceList {
public:
    /// Reads "control_font", "view_id", "view_binding", "view_options", the frame, "max_items", the radio options
    /// and "min_dropdown_width". It is a target, a bullseye and a tab stop whatever the layout says.
    CRadioPopup(CView& parent, const CViewBuildContext& context);

    /// Fills in an unset width and height for the layout.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    RadioOptions GetOptions() const { return fOptions; }

    /// As wide as the widest entry.
    IntPoint GetMinimumSize() const override;
    void OnDraw(const CDrawArea& area) override;
    bool DrawItem(const DRAWITEMSTRUCT& request) override;

protected:
    std::unique_ptr<CChoiceItem> MakeItem(const CStr& text, ChoiceItemFlags flags) override;
    DropDownState& GetDropDownState() const override;
    bool ReportsAll() const override { return fOptions.Has(kRadio_ReportAll); }

private:
    RadioOptions fOptions;
};

}  // namespace Orvix
