#pragma once

#include "core/geometry/point.h"
#include "windows/views/pane.h"

#include <cstdint>

namespace Orvix {

class CTabDock;
class CWindow;

/// Whatever encloses a tab dock.
class CTabEnclosure {
public:
    virtual ~CTabEnclosure() = default;

    /// Borrowed; may be null.
    virtual void* GetLink() const = 0;
    /// Null when it holds none.
    virtual CTabDock* GetDock() const = 0;
    /// The pane that is the enclosure.
    virtual CPane& GetPane() = 0;
    virtual CWindow* GetWindow() { return GetPane().GetWindow(); }
    virtual std::uint32_t GetIndex() const = 0;
    /// Of the pane's content frame.
    virtual IntPoint GetSize() { return GetPane().GetContentFrame().GetSize(); }
    /// When true, a change of the enclosure's frame leaves the dock where it is.
    virtual bool SkipsDockLayout() const { return false; }
    /// Repaints the enclosure.
    virtual void Refresh() {}
};

/// A pane that encloses a tab dock, which it owns, over the workspace colour.
class CTabEnclosurePane : public CPane, public CTabEnclosure {
public:
    /// Reads "enclosure_index" after the pane's properties.
    CTabEnclosurePane(CView& parent, const CViewBuildContext& context);
    /// Destroys the dock.
    ~CTabEnclosurePane() override;

    /// A width that the layout leaves out is 206.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// The dock must be a child of this pane, which then destroys it. Null gives it up without destroying it.
    void SetDock(CTabDock* dock) { fDock = dock; }
    /// Destroys the dock, once.
    void DeleteDock() noexcept;

    void* GetLink() const override { return fLink; }
    CTabDock* GetDock() const override { return fDock; }
    CPane& GetPane() override { return *this; }
    CWindow* GetWindow() override { return CPane::GetWindow(); }
    std::uint32_t GetIndex() const override { return fIndex; }
    /// Paints at once.
    void Refresh() override;

    /// Lays the dock out again, unless SkipsDockLayout.
    void AdjustBounds(const EdgeDeltas& change) override;
    void OnDraw(const CDrawArea& area) override;

private:
    void* fLink = nullptr;
    CTabDock* fDock = nullptr;
    std::uint32_t fIndex;
};

}  // namespace Orvix
