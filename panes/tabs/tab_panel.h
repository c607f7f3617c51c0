#pragma once

#include "core/geometry/point.h"

#include <cstdint>

namespace Orvix {

class CTabPane;

/// What a tab pane shows: a panel of the docking model, handed to the tab pane through the build context. The tab
/// pane borrows it, and tells it which pane shows it.
class ITabPanel {
public:
    virtual IntPoint GetSize() const = 0;
    virtual std::uint32_t GetIndex() const = 0;
    /// Null when no pane shows the panel any longer.
    virtual void AttachPane(CTabPane* pane) = 0;
    virtual void SetIndex(std::uint32_t index) = 0;
    virtual void SetSize(IntPoint size) = 0;
    virtual void SetSizeAndLimits(IntPoint size, IntPoint minimum, IntPoint maximum) = 0;

protected:
    ~ITabPanel() = default;
};

}  // namespace Orvix
