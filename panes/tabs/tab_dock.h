#pragma once

#include "windows/views/pane.h"

#include <cstdint>

namespace Orvix {

class CTabPane;

/// Something of a dock that is repainted after the dock's current pane has changed.
class ITabRefresh {
public:
    virtual void Refresh() = 0;

protected:
    ~ITabRefresh() = default;
};

/// The part of a dock that sizes its panels, and holds a further part that is repainted with it.
class ITabDockPart : public ITabRefresh {
public:
    /// Whether the panels take the size of their panes whenever a pane's frame changes.
    virtual bool SizesPanelsWithFrames() const = 0;
    /// Null when it holds none.
    virtual ITabRefresh* GetInnerPart() const = 0;

protected:
    ~ITabDockPart() = default;
};

/// A pane of tab panes, one of them current. A tab pane knows a dock as its parent by its type alone; the docking
/// model supplies the dock.
class CTabDock : public CPane {
public:
    using CPane::CPane;

    /// Null when none is.
    virtual CTabPane* GetCurrentPane() const = 0;
    virtual void SetCurrentPane(CTabPane& pane) = 0;
    /// The frame of a pane whose panel has this size.
    virtual IntRect GetPanelFrame(std::int32_t width, std::int32_t height) const = 0;
    /// Whether the panels keep their own height when their panes are sized.
    virtual bool PanelsKeepOwnHeight() const = 0;
    /// Repaints the dock after its current pane has changed.
    virtual void RefreshCurrent() = 0;
    /// What the dock hands its panes; may be null.
    virtual void* GetPaneData() const = 0;
    /// Null when it holds none.
    virtual ITabDockPart* GetPart() const = 0;
    /// Places the panes again.
    virtual void LayoutDock() = 0;
};

}  // namespace Orvix
