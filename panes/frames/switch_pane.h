#pragma once

#include "windows/views/pane.h"

#include <cstddef>
#include <vector>

namespace Orvix {

class CCasePane;

/// Holds alternative contents, each a CCasePane child, and shows the one whose id is the current case id; the others
/// are hidden. Children that are no case panes are left alone. Cases count from 1 in child order, 0 being none; the
/// display order, in which tabs and pop-ups list them, is the same here.
///
/// Selecting a case sends no message: whoever switches reports as it needs.
class CSwitchPane : public CPane {
public:
    /// Reads the pane's keys and "case_id", the case to show once the tree is built.
    CSwitchPane(CView& parent, const CViewBuildContext& context);

    virtual std::size_t CountCases() const;
    /// Null for 0 or beyond the count.
    virtual CCasePane* CaseAt(std::size_t index) const;
    virtual CCasePane* CaseAtDisplayIndex(std::size_t displayIndex) const;
    /// The first case with the id; null for the null id.
    virtual CCasePane* FindCase(CObjID id) const;
    /// The null id when there is none.
    virtual CObjID GetCaseIdAt(std::size_t displayIndex) const;
    /// 0 for the null id, or when no case has it.
    virtual std::size_t IndexOfCaseId(CObjID id) const;

    virtual CCasePane* GetCurrentCase() const { return FindCase(fCurrentId); }
    virtual CObjID GetCurrentId() const { return fCurrentId; }
    virtual std::size_t GetCurrentIndex() const { return IndexOfCaseId(fCurrentId); }

    /// Shows the case with the id and hides all others; an id that no case has hides them all.
    virtual void SelectCaseById(CObjID id);
    /// Shows the case at the index and hides all others; 0 hides them all.
    virtual void SelectCaseAtDisplayIndex(std::size_t displayIndex);

    virtual std::size_t CaseIndexToDisplayIndex(std::size_t index) const { return index; }
    virtual std::size_t DisplayIndexToCaseIndex(std::size_t displayIndex) const { return displayIndex; }

protected:
    void OnReady() override;

    /// In child order.
    std::vector<CCasePane*> GetCases() const;

private:
    CObjID fCurrentId;
};

}  // namespace Orvix
