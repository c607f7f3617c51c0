#pragma once

#include "drawing/regions/region.h"
#include "windows/views/pane.h"

#include <cstdint>

namespace Orvix {

class CTabDock;
class ITabPanel;

/// A pane that holds one panel inside a tab dock. It starts hidden; the dock shows the current one. Without an id of
/// its own it takes the one of its index in the "orvix/tab/pane" block, and follows its index there.
class CTabPane : public CPane {
public:
    /// The frame comes from the dock when the parent is one; the panel, if any, from the build context's site.
    CTabPane(CView& parent, const CViewBuildContext& context);
    /// Tells the panel that it is shown nowhere.
    ~CTabPane() override;

    /// Defines kTab_DefaultPanelWidth and kTab_DefaultPanelHeight for layouts.
    static void DeclareConstants(CViewBuildContext& context);

    /// Null when the parent is no dock.
    CTabDock* GetDock() const { return fDock; }
    ITabPanel* GetPanel() const { return fPanel; }
    void* GetDockData() const { return fDockData; }
    std::uint32_t GetIndex() const { return fIndex; }
    /// The pane's tab in the dock's strip, in the dock's coordinates.
    IntRect GetTabRect() const { return fTabRect; }
    const CRegion& GetTabRegion() const { return fTabRegion; }
    void SetTabRect(const IntRect& rect, const CRegion& region);

    /// Null forgets the dock, and the tab with it.
    virtual void SetDock(CTabDock* dock);
    /// Moves an id of the block to the new index; an id given by name stays.
    virtual void SetIndex(std::uint32_t index);
    /// Makes the pane the dock's current one, and has the dock repaint. Nothing without a dock.
    virtual void MakeCurrent();
    /// Gives the panel the pane's width and, unless the dock keeps the panels' own heights, its height.
    virtual void UpdatePanelSize();

    void AdjustBounds(const EdgeDeltas& change) override;

private:
    void* fDockData = nullptr;
    ITabPanel* fPanel = nullptr;
    CTabDock* fDock = nullptr;
    std::uint32_t fIndex = 0;
    IntRect fTabRect;
    CRegion fTabRegion;
};

}  // namespace Orvix
