#include "drawing/regions/region.h"

#include "core/errors/system_error.h"
#include "core/geometry/native_geometry.h"

namespace Orvix {
namespace {

bool Combine(const CRegion& a, const CRegion& b, CRegion& result, int mode) {
    const int kind = ::CombineRgn(result.GetHandle(), a.GetHandle(), b.GetHandle(), mode);
    ThrowErrorCodeIfFalse(kind != ERROR, ERROR_OUTOFMEMORY);
    return kind != NULLREGION;
}

}  // namespace

CRegion::CRegion() : fRegion(::CreateRectRgn(0, 0, 0, 0)) {
    ThrowIfOutOfMemory(fRegion.get());
}

CRegion::CRegion(const IntRect& rect) : CRegion() {
    SetRect(rect);
}

CRegion::CRegion(const CRegion& a, const CRegion& b, Operation* operation) : CRegion() {
    operation(a, b, *this);
}

CRegion::CRegion(const CRegion& other) : CRegion() {
    *this = other;
}

CRegion& CRegion::operator=(const CRegion& other) {
    if (this != &other) Combine(other, other, *this, RGN_COPY);
    return *this;
}

void CRegion::SetRect(const IntRect& rect) {
    // The system would swap the edges of a rectangle that was inset beyond its middle, and so give it pixels.
    const auto [left, top, right, bottom] = rect.IsEmpty() ? IntRect{} : rect;
    ThrowErrorCodeIfFalse(::SetRectRgn(GetHandle(), left, top, right, bottom), ERROR_OUTOFMEMORY);
}

void CRegion::SetFrame(const IntRect& outer, const IntRect& inner) {
    SetRect(outer);
    Difference(*this, CRegion{inner}, *this);
}

void CRegion::Offset(IntPoint delta) {
    constexpr DWORD kUnknownError = 0;
    ThrowErrorCodeIfFalse(::OffsetRgn(GetHandle(), delta.x, delta.y) != ERROR, kUnknownError);
}

CRegion CRegion::OffsetBy(IntPoint delta) const {
    CRegion moved{*this};
    moved.Offset(delta);
    return moved;
}

bool CRegion::Union(const CRegion& a, const CRegion& b, CRegion& result) {
    return Combine(a, b, result, RGN_OR);
}

bool CRegion::Intersection(const CRegion& a, const CRegion& b, CRegion& result) {
    return Combine(a, b, result, RGN_AND);
}

bool CRegion::Difference(const CRegion& a, const CRegion& b, CRegion& result) {
    return Combine(a, b, result, RGN_DIFF);
}

bool CRegion::ExclusiveOr(const CRegion& a, const CRegion& b, CRegion& result) {
    return Combine(a, b, result, RGN_XOR);
}

bool CRegion::ContainsPoint(IntPoint point) const {
    return ::PtInRegion(GetHandle(), point.x, point.y);
}

bool CRegion::IntersectsRect(const IntRect& rect) const {
    const RECT native = ToNative(rect);
    return !rect.IsEmpty() && ::RectInRegion(GetHandle(), &native);
}

IntRect CRegion::GetBounds() const {
    RECT box{};
    return ::GetRgnBox(GetHandle(), &box) == NULLREGION ? IntRect{} : FromNative(box);
}

}  // namespace Orvix
