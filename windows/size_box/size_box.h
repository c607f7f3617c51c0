#pragma once

#include "windows/size_box/scroll_bar_thickness.h"
#include "windows/views/pane.h"

namespace Orvix {

/// How a size box looks and acts.
struct SizeBoxStyle {
    /// Kept for whoever asks: the grip resizes the window live either way.
    bool live = false;
    /// Only fills the corner between two scroll bars: no grip, and no answer to the mouse.
    bool filler = false;
};

/// The grip in the corner of a window or a scroller. Dragging it resizes the window, between the commands
/// kMessage_SizeBoxBegin and kMessage_SizeBoxEnd.
class CSizeBox : public CPane {
public:
    static constexpr IntPoint kSize{StandardScrollBarThickness(), StandardScrollBarThickness()};

    CSizeBox(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
             SizeBoxStyle style = {});
    CSizeBox(CView& parent, const CViewBuildContext& context);

    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    SizeBoxStyle GetStyle() const { return fStyle; }
    void SetLive(bool live) { fStyle.live = live; }
    void SetFiller(bool filler) { fStyle.filler = filler; }
    /// Whether the box is active and enabled, in a window that is neither zoomed, minimised nor maximised.
    bool CanResize() const;

    IntPoint GetMinimumSize() const override { return kSize; }
    void OnDraw(const CDrawArea& area) override;
    void AdjustCursor(const CEventInfo& event) override;

protected:
    void OnPrimaryDown(const CMouseEventInfo& event) override;

private:
    bool HasGrip() const { return !fStyle.filler && CanResize(); }

    SizeBoxStyle fStyle;
};

}  // namespace Orvix
