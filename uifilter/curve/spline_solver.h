#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Project {

/// The smooth toning curve through up to 16 control points: a natural cubic spline between corners, where a corner
/// splits the curve into pieces that meet without a common slope. Plain arithmetic; the curve plot makes one for
/// every recomputation.
class CSplineSolver {
public:
    static constexpr std::size_t kMaxPoints = 16;

    CSplineSolver() = default;
    virtual ~CSplineSolver() = default;

    /// The inputs must grow strictly from point to point. Ignored once kMaxPoints are held.
    void AddPoint(double x, double y, bool smooth);
    /// Computes every point's slope; call once, after the last AddPoint.
    virtual void Solve();
    /// Held to the end outputs outside the points' inputs. Without points the curve is the identity, and one point
    /// gives a constant curve.
    double Evaluate(double x) const;

    /// Slopes from the secants alone, without the spline system.
    void LocalSlopes();
    /// Pulls every slope towards 1, the more the flatter the curve runs there.
    void AttenuateSlopes();

    std::uint32_t GetCount() const { return fCount; }
    double GetSlope(std::size_t index) const { return fSlope[index]; }

private:
    // Every interior corner stands twice when solved.
    static constexpr std::size_t kCapacity = 2 * kMaxPoints - 2;

    void DuplicateCorners();
    /// The last index of the piece that starts at `first`.
    std::size_t PieceEnd(std::size_t first) const;
    double Secant(std::size_t k) const { return (fY[k] - fY[k - 1]) / (fX[k] - fX[k - 1]); }
    void ProvisionalSlopes(std::size_t first, std::size_t last);
    void SolvePiece(std::size_t first, std::size_t last);

    std::uint32_t fCount = 0;
    std::array<double, kCapacity> fX{};
    std::array<double, kCapacity> fY{};
    std::array<double, kCapacity> fSlope{};
    std::array<bool, kCapacity> fSmooth{};
};

}  // namespace Project
