#pragma once

#include <optional>
#include <vector>

namespace Project {

/// n equations in n unknowns: each row holds its n factors and then its right-hand side.
using LinearSystem = std::vector<std::vector<double>>;

/// Gauss-Jordan elimination with partial pivoting. Nothing when the system is singular.
std::optional<std::vector<double>> SolveLinearSystem(LinearSystem rows);

}  // namespace Project
