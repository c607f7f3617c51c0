/*
 * Solves n linear equations on its own copy of the rows. For each column the solver looks for the
 * largest pivot on or below the diagonal, swaps its row into place and has Eliminate clear the
 * column elsewhere, after which the last entries of the rows are the solution.
 */
#include "engine/response/linear_system.h"

#include <algorithm>
#include <cmath>

namespace Project {
namespace {

/// Leaves 1 in `column` of the row of the same number, and 0 in that column of all others.
void Eliminate(LinearSystem& rows, std::size_t column) {
    std::vector<double>& pivotRow = rows[column];
    // A copy, since the first pass of the loop overwrites this entry with 1.
    const double pivot = pivotRow[column];
    for (std::size_t i = column; i < pivotRow.size(); ++i) {
        pivotRow[i] /= pivot;
    }
    for (std::vector<double>& row : rows) {
        if (&row == &pivotRow) continue;
        const double multiple = row[column];
        for (std::size_t i = column; i < row.size(); ++i) {
            row[i] -= multiple * pivotRow[i];
        }
    }
}

}  // namespace

std::optional<std::vector<double>> SolveLinearSystem(LinearSystem rows) {
    for (std::size_t column = 0; column < rows.size(); ++column) {
        const auto magnitude = [column](const std::vector<double>& row) { return std::abs(row[column]); };
        const auto pivotRow = std::ranges::max_element(rows.begin() + column, rows.end(), {}, magnitude);
        // Written as a negation so that a pivot that is not a number ends the solve too, as a zero
        // does.
        if (!(magnitude(*pivotRow) > 0)) return std::nullopt;
        std::iter_swap(rows.begin() + column, pivotRow);
        Eliminate(rows, column);
    }

    std::vector<double> solution;
    for (const std::vector<double>& row : rows) {
        solution.push_back(row.back());
    }
    return solution;
}

}  // namespace Project
