#pragma once

#include "imaging/tiling/pix_access.h"

#include <deque>
#include <functional>
#include <optional>

namespace Orvix {

/// Walks equally large rectangles of several pixmaps together, in the largest pieces that lie within one tile of each.
class CPixLoop {
public:
    /// Works on the loop's buffers, which all show the same piece. False ends the run.
    using Step = std::function<bool(CPixLoop&)>;

    CPixLoop() = default;
    CPixLoop(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes = kAllPlanes) { Add(pixmap, rect, planes); }

    /// Clips the rectangle to the pixmap. Answers false, and leaves the pixmap out, when that is empty, differs in size
    /// from the first one added, or is cut by a third tile grid.
    bool Add(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes = kAllPlanes);

    // For the step; the pixmaps are numbered in the order of adding.
    const CPixelBuffer& GetBuffer(int index) const { return fMembers[index].buffer; }
    void MarkModified(int index) { fMembers[index].access.MarkModified(); }

    /// However it ends, no tile stays locked.
    void Run(const Step& step);

private:
    enum class Role {
        Single,   ///< Lies within one tile.
        Leading,  ///< Cut by the first grid met.
        Cursor,   ///< Cut by a second grid, which is walked within each piece of the first.
    };

    struct Member {
        Member(const CPixmap& pixmap, const IntRect& requested, PlaneRange planes)
            : access(pixmap, requested, planes), rect(access.GetRect()) {}

        /// The access's current piece, measured from the top-left of the whole rectangle.
        IntRect GetRelativePiece() const { return access.GetPiece().OffsetBy(-rect.GetTopLeft()); }

        CPixAccess access;
        IntRect rect;
        CPixelBuffer buffer;
        Role role = Role::Single;
    };

    std::optional<Role> ChooseRole(const Member& candidate) const;
    const Member* FindFirst(Role role) const;
    /// Moves every member of a role to its next piece. False when they have none left.
    bool Advance(Role role);
    bool RunLeadingPiece(const IntRect& piece, const Step& step);
    bool RunPiece(const IntRect& piece, const Step& step);

    std::deque<Member> fMembers;  // Accesses cannot move.
};

}  // namespace Orvix
