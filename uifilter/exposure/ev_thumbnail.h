#pragma once

#include "panes/frames/frame_pane.h"

namespace Orvix {
class CBasicPixmap;
}

namespace Project {

/// Shows one source of the manual exposure dialog, centred, through the host's display of pixels.
class PEVThumbnail : public Orvix::CFramePane {
public:
    using CFramePane::CFramePane;

    /// Borrowed: the dialog keeps the pixmap for as long as it is shown. Null shows nothing.
    virtual void SetImage(const Orvix::CBasicPixmap* image) { fImage = image; }
    const Orvix::CBasicPixmap* GetImage() const { return fImage; }

    void OnDraw(const Orvix::CDrawArea& area) override;

private:
    const Orvix::CBasicPixmap* fImage = nullptr;
};

}  // namespace Project
