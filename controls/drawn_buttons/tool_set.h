#pragma once

#include "core/ids/object_id.h"
#include "imaging/images/state_image_set.h"

#include <cstdint>
#include <vector>

namespace Orvix {

class CToolButton;
struct CMouseEventInfo;

/// A tool, or one variant of a tool, as a tool button shows and works it.
class CToolItem {
public:
    virtual ~CToolItem() = default;

    virtual const CStateImageSetRef& GetStateImages() const = 0;
    /// Runs when the button of the item is pressed, before the item is chosen.
    virtual void OnButtonDown(CToolButton& button, const CMouseEventInfo& event) = 0;
    /// What a press that counts as the given click does; true when it was handled.
    virtual bool OnClickCount(std::uint32_t count) = 0;
};

/// A tool, which may come in variants of which one is its current one.
class CTool : public CToolItem {
public:
    /// Null when the tool has no variants.
    virtual CToolItem* GetCurrentVariant() const = 0;
};

/// Which tool, and which of its variants, a button stands for. No variant is the tool as a whole.
struct ToolChoice {
    CTool* tool = nullptr;
    CToolItem* variant = nullptr;
};

/// A group of tools of which one is current, as tool buttons show them. Every tool set is listed process-wide, from
/// its construction to its destruction, so that a button can find the set that its layout names. The set knows its
/// buttons but does not own them; one that goes first tells the set, and a set that goes first tells its buttons.
class CToolSet {
public:
    CToolSet(const CToolSet&) = delete;
    CToolSet& operator=(const CToolSet&) = delete;
    virtual ~CToolSet();

    virtual void Attach(CToolButton& button);
    virtual void Detach(CToolButton& button);
    virtual CObjID GetToolSetId() const = 0;
    /// What the button of that id stands for; nothing for an id that the set does not know.
    virtual ToolChoice FindTool(CObjID buttonId) const = 0;
    virtual CTool* GetCurrentTool() const = 0;
    virtual CToolItem* GetCurrentVariant() const = 0;
    /// Makes the tool, and the variant if there is one, current, and has the buttons show it.
    virtual void Choose(const ToolChoice& choice) = 0;

protected:
    /// The newest set comes first in the list.
    CToolSet();

    /// Has every attached button show the current tool, painting at once.
    void RefreshButtons();

private:
    friend CToolSet* FindToolSet(CObjID id);

    CToolSet* fNext;
    std::vector<CToolButton*> fButtons;
};

/// The first listed set with that id, or null. For the user-interface thread only.
CToolSet* FindToolSet(CObjID id);

}  // namespace Orvix
