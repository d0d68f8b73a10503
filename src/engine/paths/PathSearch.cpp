/*
 * Finds a way for a point across a grid of open and blocked cells. FindPath answers with the
 * destination alone when the straight line is clear. Otherwise it chooses a start and a goal cell,
 * SearchCells runs A* between them, and KeepCorners drops the points that can be passed in a
 * straight line.
 */
#include "engine/paths/PathSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <queue>

#include "engine/paths/CellGrid.h"

namespace quorin {
namespace {

// Whole numbers in nearly the ratio of a cell's side to its diagonal, 1 to 1.414, so costs add up
// without rounding.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

struct GridStep {
    int x;
    int y;
};
constexpr std::array<GridStep, 8> kGridSteps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// The cost if nothing were in the way: 5 columns and 2 rows apart give 2 diagonal and 3 straight
// steps, 14 * 2 + 10 * 3 = 58. It must not exceed the true cost, or the search could settle for a
// longer way.
int OpenFloorCost(int from, int to, int columns) {
    const int across = std::abs(from % columns - to % columns);
    const int along = std::abs(from / columns - to / columns);
    return kDiagonalCost * std::min(across, along) + kStraightCost * std::abs(across - along);
}

/// A* between two connected cells: the centres of the cells on the way, both ends included.
std::vector<Vec2> SearchCells(const CellGrid& grid, int start, int goal) {
    struct Visit {
        int cost = std::numeric_limits<int>::max();
        int cameFrom = 0;
    };
    std::vector<Visit> visits(static_cast<size_t>(grid.CellCount()));
    const auto visit = [&](int cell) -> Visit& { return visits[static_cast<size_t>(cell)]; };
    using Estimate = std::pair<int, int>;
    std::priority_queue<Estimate, std::vector<Estimate>, std::greater<>> frontier;

    const int columns = grid.Columns();
    visit(start).cost = 0;
    frontier.emplace(0, start);
    // The frontier is not tested for being empty, so the goal must be reachable from the start.
    // FindPath gets it from NearestReachable for that reason.
    while (frontier.top().second != goal) {
        const int cell = frontier.top().second;
        frontier.pop();
        const int column = cell % columns;
        const int row = cell / columns;
        for (const auto [x, y] : kGridSteps) {
            // A diagonal step may not cut a corner.
            if (!grid.IsOpen(column + x, row + y) || !grid.IsOpen(column + x, row) ||
                !grid.IsOpen(column, row + y)) {
                continue;
            }
            const int next = cell + y * columns + x;
            const int cost = visit(cell).cost + (x != 0 && y != 0 ? kDiagonalCost : kStraightCost);
            // A cell reached more cheaply is queued again and its older entry stays. When that one
            // surfaces, it finds no neighbour to improve and has no effect.
            if (cost < visit(next).cost) {
                visit(next) = {cost, cell};
                frontier.emplace(cost + OpenFloorCost(next, goal, columns), next);
            }
        }
    }

    std::vector<Vec2> centres{grid.Centre(goal)};
    // Follows the links back from the goal, hence the reversal below. If start and goal are the
    // same cell, the result is that one centre, so KeepCorners has a last point to read.
    for (int cell = goal; cell != start; cell = visit(cell).cameFrom) {
        centres.push_back(grid.Centre(visit(cell).cameFrom));
    }
    std::ranges::reverse(centres);
    return centres;
}

/// Keeps only the points at which a walker has to turn.
std::vector<Vec2> KeepCorners(const CellGrid& grid, Vec2 from, const std::vector<Vec2>& points) {
    std::vector<Vec2> corners;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // For points A, B, C, D where `from` sees B but not C, B is kept and the next test runs
        // from B to D. If that is clear, the result is B, D.
        if (!grid.IsClear(corners.empty() ? from : corners.back(), points[i + 1])) {
            corners.push_back(points[i]);
        }
    }
    corners.push_back(points.back());
    return corners;
}

} // namespace

std::vector<Vec2> FindPath(const CellGrid& grid, Vec2 from, Vec2 to) {
    if (grid.IsClear(from, to)) {
        return {to};
    }
    const auto start = grid.Foothold(from);
    if (!start) {
        return {};
    }
    const int goal = grid.NearestReachable(*start, to);
    std::vector<Vec2> points = SearchCells(grid, *start, goal);
    // A destination outside the goal cell is left out, and the way then ends at that cell's
    // centre.
    if (grid.CellAt(to) == goal) {
        points.push_back(to);
    }
    return KeepCorners(grid, from, points);
}

} // namespace quorin
