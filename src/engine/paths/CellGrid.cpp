/*
 * Divides a rectangle into cells and answers where one can stand and walk. The constructor first
 * marks the blocked cells, then floods each connected set of open ones with a region number; after
 * that the grid is only read. Questions of reach compare region numbers, while IsClear steps
 * through the cells along a line.
 */
#include "engine/paths/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Saturate.h"

namespace quorin {
namespace {

/// A region of fewer cells is a gap between pieces of furniture, not a place to go.
constexpr int kNookCells = 12;

int CellsAcross(float length, float cellSize) {
    // Rounding can leave the grid up to half a cell short of the area or beyond it: a length of
    // 10.4 with cells of 1 gives 10, and a point at 10.2 is then outside.
    return std::max(1, SaturatingCast<int>(std::round(length / cellSize)));
}

} // namespace

// The region list is sized from the columns and rows, so it must stay declared after them in the
// class.
CellGrid::CellGrid(Rect area, float cellSize, const std::vector<Rect>& obstacles)
    : m_Origin(area.min),
      m_CellSize(cellSize),
      m_Columns(CellsAcross(area.Size().x, cellSize)),
      m_Rows(CellsAcross(area.Size().y, cellSize)),
      m_Regions(static_cast<size_t>(CellCount()), kUnlabelled) {
    // Blocking has to be finished before labelling, because a flood is held in by blocked cells
    // alone and its sizes are not corrected later.
    for (const Rect& obstacle : obstacles) {
        Block(obstacle);
    }
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (RegionOf(cell) == kUnlabelled) {
            // A region's number is its index in the list of sizes, so it is taken before the new
            // size is added.
            m_RegionSizes.push_back(FloodRegion(cell, static_cast<int>(m_RegionSizes.size())));
        }
    }
}

void CellGrid::Block(const Rect& obstacle) {
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (obstacle.Contains(Centre(cell))) {
            m_Regions[static_cast<size_t>(cell)] = kBlocked;
        }
    }
}

int CellGrid::FloodRegion(int seed, int region) {
    std::vector<int> cells;
    const auto reach = [&](int column, int row) {
        const int cell = row * m_Columns + column;
        // The bounds are checked before the label is read. In a grid of 5 columns, column -1 of
        // row 2 computes to cell 9, the far end of row 1.
        if (IsOpen(column, row) && RegionOf(cell) == kUnlabelled) {
            m_Regions[static_cast<size_t>(cell)] = region;
            cells.push_back(cell);
        }
    };
    reach(seed % m_Columns, seed / m_Columns);
    // The list is both queue and result, and grows while it is read, hence the index. Cells are
    // labelled when they are added, so none is queued twice. Only sides connect, not corners.
    for (size_t next = 0; next < cells.size(); ++next) {
        const int column = cells[next] % m_Columns;
        const int row = cells[next] / m_Columns;
        reach(column - 1, row);
        reach(column + 1, row);
        reach(column, row - 1);
        reach(column, row + 1);
    }
    return static_cast<int>(cells.size());
}

Vec2 CellGrid::Centre(int cell) const {
    const int column = cell % m_Columns;
    const int row = cell / m_Columns;
    return m_Origin + Vec2(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f) * m_CellSize;
}

std::optional<int> CellGrid::CellAt(Vec2 point) const {
    // Floor and not truncation: -0.3 must become column -1, outside the grid, and not column 0.
    const int column = SaturatingCast<int>(std::floor((point.x - m_Origin.x) / m_CellSize));
    const int row = SaturatingCast<int>(std::floor((point.y - m_Origin.y) / m_CellSize));
    if (column < 0 || column >= m_Columns || row < 0 || row >= m_Rows) {
        return std::nullopt;
    }
    return row * m_Columns + column;
}

bool CellGrid::IsOpen(int column, int row) const {
    return column >= 0 && column < m_Columns && row >= 0 && row < m_Rows &&
           RegionOf(row * m_Columns + column) != kBlocked;
}

bool CellGrid::IsOpenAt(Vec2 point) const {
    const auto cell = CellAt(point);
    return cell && RegionOf(*cell) != kBlocked;
}

template <typename Accept>
std::optional<int> CellGrid::Nearest(Vec2 point, Accept accept) const {
    std::optional<int> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int cell = 0; cell < CellCount(); ++cell) {
        // Blocked cells are dropped before `accept` is asked, since it may use the region as an
        // index. Among equally near cells the lowest number wins.
        if (RegionOf(cell) == kBlocked || !accept(RegionOf(cell))) {
            continue;
        }
        const Vec2 gap = Centre(cell) - point;
        if (const float distance = gap.x * gap.x + gap.y * gap.y; distance < nearestDistance) {
            nearestDistance = distance;
            nearest = cell;
        }
    }
    return nearest;
}

std::optional<int> CellGrid::Foothold(Vec2 point) const {
    if (m_RegionSizes.empty()) {
        return std::nullopt;
    }
    // The limit drops to the largest region on a cramped floor, so some region always qualifies:
    // if the largest has 5 cells, 5 is enough.
    const int roomy = std::min(kNookCells, std::ranges::max(m_RegionSizes));
    const auto isRoomy = [&](int region) { return m_RegionSizes[static_cast<size_t>(region)] >= roomy; };
    const auto own = CellAt(point);
    return own && RegionOf(*own) != kBlocked && isRoomy(RegionOf(*own)) ? own : Nearest(point, isRoomy);
}

int CellGrid::NearestReachable(int from, Vec2 point) const {
    // Distance is measured straight to the point, not along the walk. `from` must be open, or its
    // label would match that of any blocked cell.
    const auto isConnected = [&](int region) { return region == RegionOf(from); };
    const auto own = CellAt(point);
    return own && isConnected(RegionOf(*own)) ? *own : Nearest(point, isConnected).value_or(from);
}

bool CellGrid::IsClear(Vec2 from, Vec2 to) const {
    // Besides settling both ends, this guarantees that the cells looked up below exist.
    if (!IsOpenAt(from) || !IsOpenAt(to)) {
        return false;
    }
    // Visits every cell that the line crosses, by always stepping over the nearer of the next two cell
    // borders.
    const Vec2 start = (from - m_Origin) / m_CellSize;
    const Vec2 way = (to - from) / m_CellSize;
    int column = *CellAt(from) % m_Columns;
    int row = *CellAt(from) / m_Columns;
    const int lastColumn = *CellAt(to) % m_Columns;
    const int lastRow = *CellAt(to) / m_Columns;
    // Gives the fraction of the way at which the next border is crossed. From x 0.5 with a way of
    // 2 cells, the border at 1 comes at 0.25. An axis that has arrived answers infinity, which
    // also avoids dividing by a length of zero.
    const auto nextBorder = [](int index, int last, float origin, float length) {
        return index == last ? std::numeric_limits<float>::infinity()
                             : (static_cast<float>(last > index ? index + 1 : index) - origin) / length;
    };
    // Each step brings the column or the row one closer to its goal, so the loop ends. On a tie,
    // at a corner, the row moves first and the cell entered that way must be open too.
    while (column != lastColumn || row != lastRow) {
        if (row == lastRow ||
            nextBorder(column, lastColumn, start.x, way.x) < nextBorder(row, lastRow, start.y, way.y)) {
            column += lastColumn > column ? 1 : -1;
        } else {
            row += lastRow > row ? 1 : -1;
        }
        if (!IsOpen(column, row)) {
            return false;
        }
    }
    return true;
}

} // namespace quorin
