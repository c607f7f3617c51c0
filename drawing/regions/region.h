#pragma once

#include "core/geometry/rect.h"
#include "drawing/values/gdi_handles.h"

namespace Orvix {

/// A set of pixels, kept in a native region that is this value's alone and is there for all its life.
/// What the system cannot do to it is thrown as CSystemError; the queries throw nothing.
class CRegion {
public:
    using Operation = bool(const CRegion& a, const CRegion& b, CRegion& result);

    CRegion();
    explicit CRegion(const IntRect& rect);
    /// The result of one of the four set operations.
    CRegion(const CRegion& a, const CRegion& b, Operation* operation);
    CRegion(const CRegion& other);
    CRegion& operator=(const CRegion& other);

    /// For the system's calls, those that write into the region too.
    HRGN GetHandle() const { return fRegion.get(); }

    void Clear() { SetRect({}); }
    void SetRect(const IntRect& rect);
    /// The outer rectangle less the inner one.
    void SetFrame(const IntRect& outer, const IntRect& inner);
    void Offset(IntPoint delta);
    [[nodiscard]] CRegion OffsetBy(IntPoint delta) const;

    // The result may be one of the operands. True when it is not empty.
    static bool Union(const CRegion& a, const CRegion& b, CRegion& result);
    static bool Intersection(const CRegion& a, const CRegion& b, CRegion& result);
    static bool Difference(const CRegion& a, const CRegion& b, CRegion& result);
    static bool ExclusiveOr(const CRegion& a, const CRegion& b, CRegion& result);

    friend CRegion operator|(const CRegion& a, const CRegion& b) { return {a, b, Union}; }
    friend CRegion operator&(const CRegion& a, const CRegion& b) { return {a, b, Intersection}; }
    friend CRegion operator-(const CRegion& a, const CRegion& b) { return {a, b, Difference}; }
    friend CRegion operator^(const CRegion& a, const CRegion& b) { return {a, b, ExclusiveOr}; }

    bool IsEmpty() const { return GetBounds().IsEmpty(); }
    bool ContainsPoint(IntPoint point) const;
    bool IntersectsRect(const IntRect& rect) const;
    /// All zero for an empty region.
    IntRect GetBounds() const;

private:
    UniqueRegion fRegion;
};

}  // namespace Orvix
