#pragma once

#include "core/host_interface/toning_suite.h"

#include <cstddef>
#include <vector>

namespace StandIn {

/// The toning curve of a record: a natural cubic spline through its points, split at the corners, where the
/// pieces meet without a common slope. Levels run from 0 to 255. No point gives the identity, one point a
/// constant; inputs beyond the end points give the end outputs. Counts beyond 16 are cut to 16.
class ToningCurve {
public:
    explicit ToningCurve(const Lumetra::ToningParams& params);

    float Evaluate(float input) const;
    bool IsIdentity() const { return fIsIdentity; }

private:
    struct Knot {
        double x;
        double y;
        /// Leaving the knot to the right.
        double slope;
        bool isCorner;
    };

    void SolvePiece(std::size_t first, std::size_t last);

    std::vector<Knot> fKnots;
    /// The slope with which the curve reaches each knot from the left.
    std::vector<double> fLeftSlopes;
    bool fIsIdentity = false;
};

}  // namespace StandIn
