/*
 * Tracks the enabled grids and obstacles in one shared WalkableWorld and turns them into cells on
 * demand. Enabling either kind, disabling an obstacle or changing a box raises the shared
 * revision. GetCells compares that number with the one of its last scan and rebuilds when they
 * differ; path followers watch the same number to drop outdated ways.
 */
#include "engine/paths/WalkGrid.h"

#include <limits>

#include "engine/base/Random.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(WalkGrid)
REGISTER_COMPONENT(WalkObstacle)

namespace {

struct WalkableWorld {
    std::vector<Ref<WalkGrid>> grids;
    std::vector<Ref<WalkObstacle>> obstacles;
    // Starts above the 0 in m_ScannedRevision and in a follower's m_GridRevision, so both count as
    // out of date at first.
    int revision = 1;
};

} // namespace

Ref<WalkGrid> WalkGrid::NearestTo(Vec2 point) {
    Ref<WalkGrid> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<WalkGrid>& grid : App::Get<WalkableWorld>().grids) {
        const Rect area = grid->GetWorldArea();
        // Clamping gives the area's closest point to the given one, so the distance is 0 inside.
        // For an area from 0 to 10 across, a point level with it at 13 is 3 away. On a tie the
        // grid enabled earlier wins, and without grids the result is empty.
        if (const float distance = glm::distance(point, glm::clamp(point, area.min, area.max));
            distance < nearestDistance) {
            nearestDistance = distance;
            nearest = grid;
        }
    }
    return nearest;
}

// The scan itself waits until cells are asked for, so furnishing a whole room costs only one.
void WalkGrid::RescanAll() {
    ++App::Get<WalkableWorld>().revision;
}

int WalkGrid::GetRevision() {
    return App::Get<WalkableWorld>().revision;
}

void WalkGrid::SetArea(const Rect& area, float cellSize) {
    m_Area = area;
    m_CellSize = cellSize;
    RescanAll();
}

const CellGrid& WalkGrid::GetCells() {
    if (!m_Cells || m_ScannedRevision != GetRevision()) {
        std::vector<Rect> boxes;
        for (const Ref<WalkObstacle>& obstacle : App::Get<WalkableWorld>().obstacles)
            boxes.push_back(obstacle->GetWorldBox());
        m_Cells.emplace(GetWorldArea(), m_CellSize, boxes);
        m_ScannedRevision = GetRevision();
    }
    return *m_Cells;
}

Vec2 WalkGrid::RandomPoint() const {
    Random& random = App::Get<Random>();
    // Braces evaluate their items from left to right, so x takes the first number drawn and y the
    // second. In a call with parentheses that order would be open, and a repeated run could differ
    // between compilers.
    return GetWorldArea().PointAt(Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)});
}

Rect WalkGrid::GetWorldArea() const {
    return GetNode().GetWorld().Apply(m_Area);
}

void WalkGrid::OnEnable() {
    App::Get<WalkableWorld>().grids.emplace_back(this);
    RescanAll();
}

void WalkGrid::OnDisable() {
    std::erase(App::Get<WalkableWorld>().grids, this);
}

void WalkObstacle::SetBox(const Rect& box) {
    m_Box = box;
    WalkGrid::RescanAll();
}

Rect WalkObstacle::GetWorldBox() const {
    return GetNode().GetWorld().Apply(m_Box);
}

void WalkObstacle::OnEnable() {
    App::Get<WalkableWorld>().obstacles.emplace_back(this);
    WalkGrid::RescanAll();
}

void WalkObstacle::OnDisable() {
    std::erase(App::Get<WalkableWorld>().obstacles, this);
    WalkGrid::RescanAll();
}

} // namespace quorin
