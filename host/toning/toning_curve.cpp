#include "host/toning/toning_curve.h"

#include <algorithm>
#include <cmath>

namespace StandIn {

ToningCurve::ToningCurve(const Lumetra::ToningParams& params) {
    const auto count = static_cast<std::size_t>(
        std::clamp<std::int32_t>(params.curvePointCount, 0, Lumetra::ToningParams::kMaxCurvePoints));
    for (std::size_t i = 0; i < count; ++i) {
        const auto& point = params.curvePoints[i];
        const double x = point.input;
        // A point that does not lie right of the one before would divide by a zero width.
        if (!fKnots.empty() && x <= fKnots.back().x) continue;
        fKnots.push_back({x, static_cast<double>(point.output), 0, params.isCorner[i] != 0});
    }
    fIsIdentity = fKnots.empty() || (fKnots.size() == 2 && fKnots[0].x == 0 && fKnots[0].y == 0 && fKnots[1].x == 255 &&
                                     fKnots[1].y == 255);
    // The end points belong to one piece only, so only interior corners split the curve.
    std::size_t first = 0;
    for (std::size_t i = 1; i < fKnots.size(); ++i) {
        if (fKnots[i].isCorner || i + 1 == fKnots.size()) {
            SolvePiece(first, i);
            first = i;
        }
    }
}

/// Slopes of the natural cubic spline through the knots `first` to `last`: its second derivative vanishes at both
/// ends of the piece. A corner knot ends one piece and starts the next, so each knot keeps the slope that the curve
/// leaves it with and, apart, the slope that the curve reaches it with.
void ToningCurve::SolvePiece(std::size_t first, std::size_t last) {
    const std::size_t n = last - first + 1;
    std::vector<double> diagonal(n), upper(n), lower(n), right(n);
    const auto width = [&](std::size_t k) { return fKnots[first + k + 1].x - fKnots[first + k].x; };
    const auto secant = [&](std::size_t k) { return (fKnots[first + k + 1].y - fKnots[first + k].y) / width(k); };
    diagonal[0] = 2;
    upper[0] = 1;
    right[0] = 3 * secant(0);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        lower[k] = width(k);
        diagonal[k] = 2 * (width(k - 1) + width(k));
        upper[k] = width(k - 1);
        right[k] = 3 * (width(k) * secant(k - 1) + width(k - 1) * secant(k));
    }
    lower[n - 1] = 1;
    diagonal[n - 1] = 2;
    right[n - 1] = 3 * secant(n - 2);
    for (std::size_t k = 1; k < n; ++k) {
        const double factor = lower[k] / diagonal[k - 1];
        diagonal[k] -= factor * upper[k - 1];
        right[k] -= factor * right[k - 1];
    }
    std::vector<double> slopes(n);
    slopes[n - 1] = right[n - 1] / diagonal[n - 1];
    for (std::size_t k = n - 1; k-- > 0;)
        slopes[k] = (right[k] - upper[k] * slopes[k + 1]) / diagonal[k];
    // The piece's last knot may be a corner that starts the next piece: keep its left slope apart.
    fLeftSlopes.resize(fKnots.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (k + 1 < n) fKnots[first + k].slope = slopes[k];
        if (k > 0) fLeftSlopes[first + k] = slopes[k];
    }
}

float ToningCurve::Evaluate(float input) const {
    if (fKnots.empty()) return input;
    // Written so that a NaN input gives the first output rather than a search off the end.
    if (fKnots.size() == 1 || !(input > fKnots.front().x)) return static_cast<float>(fKnots.front().y);
    if (input >= fKnots.back().x) return static_cast<float>(fKnots.back().y);
    const auto right = std::ranges::lower_bound(fKnots, static_cast<double>(input), {}, &Knot::x);
    const std::size_t i = static_cast<std::size_t>(right - fKnots.begin());
    const Knot& a = fKnots[i - 1];
    const Knot& b = fKnots[i];
    if (b.x == input) return static_cast<float>(b.y);
    const double h = b.x - a.x;
    const double t = (input - a.x) / h;
    const double u = 1 - t;
    const double slopeB = fLeftSlopes[i];
    return static_cast<float>((a.y * (1 + 2 * t) + a.slope * h * t) * u * u +
                              (b.y * (1 + 2 * u) - slopeB * h * u) * t * t);
}

}  // namespace StandIn
