#pragma once

#include <optional>

#include "engine/paths/CellGrid.h"
#include "engine/scene/Component.h"

namespace quorin {

/// A floor that can be walked: a box around its node, less the boxes of all active WalkObstacles.
class WalkGrid : public Component {
public:
    /// The active grid that holds the world point, or else the one closest to it.
    static Ref<WalkGrid> NearestTo(Vec2 point);
    /// Call this after moving an obstacle or a grid. One that is switched on or off is noticed without it.
    static void RescanAll();
    /// Grows with every rescan.
    static int GetRevision();

    /// In the node's space.
    void SetArea(const Rect& area, float cellSize);
    const CellGrid& GetCells();
    /// Anywhere in any cell, open or not.
    Vec2 RandomPoint() const;

private:
    FIELDS(m_Area, m_CellSize)

    void OnEnable() override;
    void OnDisable() override;
    Rect GetWorldArea() const;

    Rect m_Area;
    float m_CellSize = 0.2f; ///< World units.
    std::optional<CellGrid> m_Cells;
    int m_ScannedRevision = 0;
};

/// Keeps walkers out of a box while it is active. Walkers are points: leave room in the box for their width.
class WalkObstacle : public Component {
public:
    /// In the node's space.
    void SetBox(const Rect& box);
    Rect GetWorldBox() const;

private:
    FIELDS(m_Box)

    void OnEnable() override;
    void OnDisable() override;

    Rect m_Box;
};

} // namespace quorin
