/*
 * Cuts equally large rectangles into common pieces and hands each piece to a step. Add gives a
 * pixmap its role by how the tile grid cuts it. Run then nests two walks, the Cursor pieces inside
 * each Leading piece, while Single members stay on their one tile. RunPiece crops every buffer to
 * the current piece before the step sees it.
 */
#include "imaging/tiling/pix_loop.h"

#include "core/base/scope_exit.h"

#include <algorithm>

namespace Orvix {

bool CPixLoop::Add(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes) {
    Member& member = fMembers.emplace_back(pixmap, rect, planes);
    // The candidate is already in fMembers, still with the default role Single, so the first one
    // is compared with itself and FindFirst cannot take a new one for a leader.
    const std::optional<Role> role = ChooseRole(member);
    if (role) {
        member.role = *role;
    } else {
        fMembers.pop_back();
    }
    return role.has_value();
}

void CPixLoop::Run(const Step& step) {
    if (fMembers.empty()) return;

    const auto rewind = [this] {
        for (Member& member : fMembers) {
            member.access.SetRect(member.rect);
        }
    };
    rewind();
    // Rewinding again at the end gives up the last tile, also when the step stops the run or
    // throws.
    const ScopeExit unlockTiles{rewind};

    Advance(Role::Single);
    const Member* leader = FindFirst(Role::Leading);
    if (!leader) {
        RunPiece(fMembers.front().GetRelativePiece(), step);
        return;
    }
    while (Advance(Role::Leading)) {
        if (!RunLeadingPiece(leader->GetRelativePiece(), step)) return;
    }
}

std::optional<CPixLoop::Role> CPixLoop::ChooseRole(const Member& candidate) const {
    if (candidate.rect.IsEmpty() || candidate.rect.GetSize() != fMembers.front().rect.GetSize()) return std::nullopt;
    if (candidate.access.IsInOneTile()) return Role::Single;

    for (const Role role : {Role::Leading, Role::Cursor}) {
        const Member* first = FindFirst(role);
        if (!first || first->access.GetGrid().CutsLike(candidate.access.GetGrid())) return role;
    }
    return std::nullopt;
}

const CPixLoop::Member* CPixLoop::FindFirst(Role role) const {
    const auto found = std::ranges::find(fMembers, role, &Member::role);
    return found == fMembers.end() ? nullptr : &*found;
}

bool CPixLoop::Advance(Role role) {
    bool hasPiece = true;
    for (Member& member : fMembers) {
        // No early exit: members of a role are cut alike and must move on together.
        if (member.role == role && !member.access.Next(kTile_Touch)) hasPiece = false;
    }
    return hasPiece;
}

bool CPixLoop::RunLeadingPiece(const IntRect& piece, const Step& step) {
    const Member* cursor = FindFirst(Role::Cursor);
    if (!cursor) return RunPiece(piece, step);

    for (Member& member : fMembers) {
        // A piece from 64 to 128, for a member whose rectangle starts at 10, becomes 74 to 138 in
        // its pixmap.
        if (member.role == Role::Cursor) member.access.SetRect(piece.OffsetBy(member.rect.GetTopLeft()));
    }
    while (Advance(Role::Cursor)) {
        if (!RunPiece(cursor->GetRelativePiece(), step)) return false;
    }
    return true;
}

bool CPixLoop::RunPiece(const IntRect& piece, const Step& step) {
    for (Member& member : fMembers) {
        member.buffer = member.access.GetBuffer();
        // A leading buffer that starts at 64 loses its first 16 columns when the cursor's piece
        // starts at 80.
        member.buffer.Crop(piece.GetTopLeft() - member.GetRelativePiece().GetTopLeft(), piece.GetSize());
    }
    return step(*this);
}

}  // namespace Orvix
