#pragma once

#include "engine/histogram/histogram_data.h"
#include "uifilter/curve/curve_backdrop.h"
#include "windows/views/pane.h"

namespace Orvix {
class CSystemPort;
}

namespace Project {

/// The luminance histogram of the merged image, drawn as 256 bars over a logarithmic axis with a red tick at every
/// whole stop. It also converts between its bins and luminance, for the white point of the 32-bit preview. The
/// dialog's layout makes it; the dialog and the preview compute it. The curve editor shows it, dimmed, behind the
/// toning curve.
class PHistogram : public Orvix::CPane, public ICurveBackdrop {
public:
    /// Reads only the properties of a plain pane.
    PHistogram(Orvix::CView& parent, const Orvix::CViewBuildContext& context);

    /// Draws into `bounds` of `port`: grey bars when `dimmed`, else black. The tallest bin fills the height. Erases
    /// the bounds first unless it draws over something else.
    virtual void DrawHistogram(const Orvix::IntRect& bounds, Orvix::CSystemPort& port, bool dimmed, bool erase = true);
    void OnDraw(const Orvix::CDrawArea& area) override;

    void DrawBehindCurve(Orvix::CSystemPort& port, const Orvix::IntRect& frame) override {
        DrawHistogram(frame, port, true, false);
    }
    void ToggleBackdropReversed() override { ToggleFlag(); }

    /// `merged` has 32-bit samples. Does not redraw.
    void Compute(const Orvix::CBasicPixmap& merged) { fData.Compute(merged); }
    int GetPercentileBin() const { return fData.GetPercentileBin(); }
    float ValueOfBin(int bin) const { return fData.ValueOfBin(bin); }
    int BinOfValue(float value) const { return fData.BinOfValue(value); }
    const PHistogramData& GetData() const { return fData; }
    /// The preview computes it again after a new merge.
    PHistogramData& GetData() { return fData; }

    /// Bin 255 at the left while reversed. The ticks stay where they are.
    bool IsReversed() const { return fReversed; }
    void ToggleFlag() { fReversed = !fReversed; }

private:
    PHistogramData fData;
    bool fReversed = false;
};

}  // namespace Project
