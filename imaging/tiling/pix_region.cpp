/*
 * Serves a rectangle either straight from the pixmap's tile or through fCopy; Load decides which.
 * Stage fills the copy from the pixmap and then the edges beyond it, and Flush copies the inner
 * part back. fIsStaged tells MarkModified which of the two holds the changes.
 */
#include "imaging/tiling/pix_region.h"

#include "core/base/scope_exit.h"
#include "imaging/kernels/edge_kernels.h"
#include "imaging/tiling/rect_operations.h"

namespace Orvix {

namespace {

constexpr int kCopyRowAlignment = 4;

}  // namespace

CPixRegion::CPixRegion(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes, EdgeMode edgeMode,
                       Staging staging)
    : fAccess(pixmap, planes),
      fCopy(pixmap.GetBitsPerSample(), {}, fAccess.GetPlanes().count, kCopyRowAlignment),
      fEdgeMode(edgeMode),
      fStaging(staging) {
    Load(rect);
}

CPixRegion::~CPixRegion() {
    try {
        Flush();
    } catch (...) {
        // Those who need to know have flushed already.
    }
}

void CPixRegion::SetRect(const IntRect& rect) {
    // The rectangle already held is neither flushed nor read again; Reload does that.
    if (rect != fBuffer.GetBounds()) Load(rect);
}

void CPixRegion::MarkModified() {
    if (fIsStaged) {
        fIsCopyModified = true;
    } else {
        fAccess.MarkModified();
    }
}

void CPixRegion::Flush() {
    if (!fIsCopyModified) return;
    const IntRect inside = fAccess.GetRect();
    CopyPixmapRect(fAccess.GetPixmap(), fCopy, inside, inside, fAccess.GetPlanes());
    fIsCopyModified = false;
}

void CPixRegion::Load(IntRect rect) {
    // Also runs for an empty rectangle. When Flush throws, the modified copy is dropped with the
    // rest.
    ScopeExit leaveEmpty{[this] { Clear(); }};
    // Must come before fAccess.SetRect, as it writes to the rectangle that fAccess still has.
    Flush();
    if (rect.IsEmpty()) return;

    fAccess.SetRect(rect);
    fIsStaged = fStaging == Staging::Always || fAccess.GetRect() != rect || !fAccess.IsInOneTile();
    if (fIsStaged) {
        Stage(rect);
    } else {
        fAccess.MoveTo({0, 0}, kTile_Touch);
        fBuffer = fAccess.GetBuffer();
    }
    leaveEmpty.Dismiss();
}

void CPixRegion::Stage(const IntRect& rect) {
    fCopy.SetBounds(rect);
    fBuffer = fCopy.GetBuffer();

    const IntRect inside = fAccess.GetRect();
    // fCopy has the bounds of rect, so both sides use the same coordinates. For columns -2 to 5 of
    // a pixmap that starts at 0, columns 0 to 5 are copied, and -2 and -1 are left to the edge
    // mode.
    CopyPixmapRect(fCopy, fAccess.GetPixmap(), inside, inside, kAllPlanes, fAccess.GetPlanes());
    if (inside == rect || fEdgeMode == EdgeMode::None) return;

    if (inside.IsEmpty()) {
        fCopy.Erase();
    } else if (fEdgeMode == EdgeMode::Constant) {
        FillEdgesConstant(fBuffer, inside);
    } else {
        FillEdgesReplicate(fBuffer, inside);
    }
}

void CPixRegion::Clear() {
    fIsStaged = false;
    fIsCopyModified = false;
    fBuffer.Reset();
    fAccess.Clear();
    fCopy.MakeEmpty();
}

}  // namespace Orvix
