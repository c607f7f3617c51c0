/*
 * Turns control points into a piecewise cubic curve by finding a slope for each point and blending
 * values and slopes between neighbours. Add the points first, then call either Solve or
 * LocalSlopes once, then AttenuateSlopes if wanted, and Evaluate last. Both slope methods first
 * store interior corners twice, so that each piece between corners owns its two end points and is
 * handled independently.
 */
#include "uifilter/curve/spline_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Project {

void CSplineSolver::AddPoint(double x, double y, bool smooth) {
    if (fCount >= kMaxPoints) return;
    fX[fCount] = x;
    fY[fCount] = y;
    fSlope[fCount] = 0.0;
    fSmooth[fCount] = smooth;
    ++fCount;
}

// Points A, B, C with B a corner become A, B, B, C. A second call would double the copies again,
// which is why slopes are computed only once. Sixteen points with 14 interior corners give 30
// entries, exactly kCapacity.
void CSplineSolver::DuplicateCorners() {
    if (fCount < 3) return;
    std::size_t corners = 0;
    for (std::size_t k = 1; k + 1 < fCount; ++k)
        corners += fSmooth[k] ? 0 : 1;
    if (corners == 0) return;
    // From the back, so that nothing is overwritten before it has moved.
    std::size_t to = fCount + corners;
    for (std::size_t from = fCount; from-- > 0;) {
        const bool twice = from > 0 && from + 1 < fCount && !fSmooth[from];
        for (int copy = twice ? 2 : 1; copy > 0; --copy) {
            --to;
            fX[to] = fX[from];
            fY[to] = fY[from];
            fSmooth[to] = fSmooth[from];
        }
    }
    fCount += static_cast<std::uint32_t>(corners);
}

std::size_t CSplineSolver::PieceEnd(std::size_t first) const {
    for (std::size_t k = first + 1; k + 1 < fCount; ++k) {
        if (!fSmooth[k]) return k;
    }
    return fCount - 1;
}

void CSplineSolver::ProvisionalSlopes(std::size_t first, std::size_t last) {
    if (last == first + 1) {
        fSlope[first] = fSlope[last] = Secant(last);
        return;
    }
    for (std::size_t k = first + 1; k < last; ++k) {
        const double before = fX[k] - fX[k - 1];
        const double after = fX[k + 1] - fX[k];
        // Each secant is weighted by the width of the other side, so the nearer neighbour counts
        // more: widths 1 and 3 with secants 1 and 3 give (3 * 1 + 1 * 3) / 4 = 1.5.
        fSlope[k] = (after * Secant(k) + before * Secant(k + 1)) / (before + after);
    }
    // The end slopes use the interior ones, so they must follow the loop.
    fSlope[last] = 2.0 * Secant(last) - fSlope[last - 1];
    fSlope[first] = 2.0 * Secant(first + 1) - fSlope[first + 1];
}

void CSplineSolver::SolvePiece(std::size_t first, std::size_t last) {
    ProvisionalSlopes(first, last);
    if (last - first + 1 <= 2) return;

    std::array<double, kCapacity> lower{};
    std::array<double, kCapacity> upper{};
    std::array<double, kCapacity> right{};
    upper[first] = 0.5;
    // The provisional slopes of an end and its neighbour add up to twice the secant, so this is
    // 1.5 times the secant: the condition for zero curvature at the end.
    right[first] = 0.75 * (fSlope[first] + fSlope[first + 1]);
    for (std::size_t k = first + 1; k < last; ++k) {
        const double span = 2.0 * (fX[k + 1] - fX[k - 1]);
        lower[k] = (fX[k + 1] - fX[k]) / span;
        upper[k] = (fX[k] - fX[k - 1]) / span;
        right[k] = 1.5 * fSlope[k];
    }
    lower[last] = 0.5;
    right[last] = 0.75 * (fSlope[last - 1] + fSlope[last]);

    // Forward elimination of a tridiagonal system with a unit diagonal. Interior lower and upper
    // terms add up to 0.5, so with strictly growing inputs the divisor stays above zero.
    for (std::size_t k = first + 1; k <= last; ++k) {
        const double divisor = 1.0 - upper[k - 1] * lower[k];
        if (k != last) upper[k] /= divisor;
        right[k] = (right[k] - right[k - 1] * lower[k]) / divisor;
    }
    for (std::size_t k = last; k-- > first;)
        right[k] -= upper[k] * right[k + 1];
    for (std::size_t k = first; k <= last; ++k)
        fSlope[k] = right[k];
}

void CSplineSolver::Solve() {
    DuplicateCorners();
    if (fCount < 2) return;
    for (std::size_t first = 0; first + 1 < fCount;) {
        const std::size_t last = PieceEnd(first);
        SolvePiece(first, last);
        // Steps over the join to the corner's second copy; a secant between the two copies would
        // divide by zero.
        first = last + 1;
    }
}

void CSplineSolver::LocalSlopes() {
    DuplicateCorners();
    if (fCount < 2) return;
    for (std::size_t first = 0; first + 1 < fCount;) {
        const std::size_t last = PieceEnd(first);
        if (last == first + 1) {
            fSlope[first] = fSlope[last] = Secant(last);
        } else {
            ProvisionalSlopes(first, last);
            // Applies the zero curvature condition to the end alone, keeping its neighbour's
            // slope: secant 2 and neighbour 1 give 2.5.
            fSlope[first] = (3.0 * Secant(first + 1) - fSlope[first + 1]) / 2.0;
            fSlope[last] = (3.0 * Secant(last) - fSlope[last - 1]) / 2.0;
        }
        first = last + 1;
    }
}

// Needs slopes already computed and corners already doubled. The angle measures how far a secant
// is from 1; the factor scales the slope's distance from 1, so 0 gives exactly 1 and 1 changes
// nothing.
void CSplineSolver::AttenuateSlopes() {
    if (fCount < 2) return;
    constexpr double kQuarterTurn = std::numbers::pi / 4.0;
    const auto angle = [this](std::size_t k) { return std::atan(std::abs(Secant(k) - 1.0)); };
    const auto pull = [this](std::size_t k, double factor) { fSlope[k] = 1.0 + factor * (fSlope[k] - 1.0); };
    for (std::size_t first = 0; first + 1 < fCount;) {
        const std::size_t last = PieceEnd(first);
        for (const auto& [end, secant] : {std::pair{first, first + 1}, std::pair{last, last}}) {
            const double a = angle(secant);
            // End secants that differ from 1 by 1 or more keep their slope. A secant of 1.5 gives
            // a factor of about 0.59, turning slope 1.5 into about 1.30.
            if (a < kQuarterTurn) pull(end, a / kQuarterTurn);
        }
        for (std::size_t k = first + 1; k < last; ++k) {
            const double a1 = angle(k);
            const double a2 = angle(k + 1);
            const double larger = std::max(a1, a2);
            // Secants 0.5 and 1.5 deviate equally and leave the slope alone; if just one is 1, the
            // slope becomes 1. The test avoids 0 / 0 when both are.
            pull(k, larger == 0.0 ? 0.0 : std::min(a1, a2) / larger);
        }
        first = last + 1;
    }
}

double CSplineSolver::Evaluate(double x) const {
    if (fCount == 0) return x;
    if (x <= fX[0]) return fY[0];
    if (x >= fX[fCount - 1]) return fY[fCount - 1];
    std::size_t i = 1;
    // Ends before the last point because larger inputs have returned above. Just past a corner it
    // skips both copies, so the second copy's slope is used.
    while (x > fX[i])
        ++i;
    if (x == fX[i] && !fSmooth[i]) return fY[i];
    const std::size_t j = i - 1;
    const double h = fX[i] - fX[j];
    const double t = (x - fX[j]) / h;
    const double u = (fX[i] - x) / h;
    // t and u are the fractions of the span on either side of x and add up to 1, so the curve
    // meets both points exactly. Slopes are multiplied by h because t and u have no units.
    return (fY[j] * (1.0 + 2.0 * t) + fSlope[j] * h * t) * u * u +
           (fY[i] * (1.0 + 2.0 * u) - fSlope[i] * h * u) * t * t;
}

}  // namespace Project
