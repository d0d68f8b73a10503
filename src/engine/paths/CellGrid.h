#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorin {

/// A floor cut into square cells that are open or blocked. Cells are numbered row by row from the bottom
/// left.
class CellGrid {
public:
    /// A cell is blocked when its centre lies in an obstacle.
    CellGrid(Rect area, float cellSize, const std::vector<Rect>& obstacles);

    int Columns() const { return m_Columns; }
    int CellCount() const { return m_Columns * m_Rows; }
    float CellSize() const { return m_CellSize; }
    Vec2 Centre(int cell) const;
    std::optional<int> CellAt(Vec2 point) const;

    /// False outside the grid.
    bool IsOpen(int column, int row) const;
    bool IsOpenAt(Vec2 point) const;

    /// The cell in which a walker at `point` finds its feet: its own if that is open, else the nearest open
    /// one that is not just a walled-in nook. None when everything is blocked.
    std::optional<int> Foothold(Vec2 point) const;
    /// The cell closest to `point` among those that can be walked to from the open cell `from`.
    int NearestReachable(int from, Vec2 point) const;
    /// Whether the straight line touches open cells only.
    bool IsClear(Vec2 from, Vec2 to) const;

private:
    static constexpr int kBlocked = -1;
    static constexpr int kUnlabelled = -2;

    void Block(const Rect& obstacle);
    int FloodRegion(int seed, int region);
    int RegionOf(int cell) const { return m_Regions[static_cast<size_t>(cell)]; }
    template <typename Accept>
    std::optional<int> Nearest(Vec2 point, Accept accept) const;

    Vec2 m_Origin;
    float m_CellSize;
    int m_Columns;
    int m_Rows;
    /// Cells that are connected share a region, so an unreachable goal is known without a search.
    std::vector<int> m_Regions;
    std::vector<int> m_RegionSizes;
};

} // namespace quorin
