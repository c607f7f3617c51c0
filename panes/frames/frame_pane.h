#pragma once

#include "core/geometry/insets.h"
#include "drawing/graphics/frame_kind.h"
#include "windows/views/pane.h"

namespace Orvix {

/// The general container of the layouts: a pane whose children the solver places, with perhaps one frame or divider
/// drawn in a band along its edges. Each band is as thick as the larger of the frame size asked for on that side and
/// the room that the frame kind takes there; the frame is centred in its band, the odd pixel going outside.
class CFramePane : public CPane {
public:
    /// Reads everything from the layout.
    CFramePane(CView& parent, const CViewBuildContext& context);
    /// `frameSize` is the wanted thickness of each band, in pixels.
    CFramePane(CView& parent, const CViewBuildContext& context, const IntRect& frame, const Insets& frameSize,
               ViewOptions options, ViewBinding binding, CObjID id, FrameKind style);

    /// Makes a pane whose width or height the layout leaves out as large as its bands, and keeps its children out of
    /// them unless the layout gives margins of its own.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    /// Per side the larger of the size and the room that the kind takes.
    static Insets GetMarginsFor(FrameKind style, const Insets& frameSize);

    FrameKind GetFrameStyle() const { return fStyle; }
    virtual Insets GetFrameSize() const { return fFrameSize; }
    /// Repaints the pane when it is visible.
    virtual void SetFrameSize(const Insets& frameSize);
    virtual Insets GetFrameMargins() const { return GetMarginsFor(fStyle, fFrameSize); }

    /// The interior, or one of the bands along the edges.
    IntRect GetConvertedContentFrame(InteriorKind kind) const override;
    /// The grey of the dividers that follow the brightness of the interface; else the parent's.
    BackFill GetBackFill() const override;
    void OnDraw(const CDrawArea& area) override;

protected:
    /// What the interior shows. The pane itself is transparent.
    virtual void DrawFrameInterior(const CDrawArea& area) { DrawUnderlay(area); }

private:
    FrameKind fStyle;
    Insets fFrameSize;
};

}  // namespace Orvix
