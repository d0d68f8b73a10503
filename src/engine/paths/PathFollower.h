#pragma once

#include <deque>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Walks its node to a destination over the nearest WalkGrid, or in a straight line where there is none.
///
/// The node's position is the truth: when something else has moved it, or the obstacles have changed, the
/// follower finds a new way from there. While disabled it stands still and keeps its destination.
class PathFollower : public Component {
public:
    /// In the world. The search runs at the next step. A point that cannot be reached means the nearest that
    /// can.
    void SetDestination(Vec2 destination);
    void Stop();

    bool IsPathPending() const { return m_Destination && m_IsPathStale; }
    bool HasPath() const { return !m_Corners.empty(); }
    /// There is nowhere left to go, after an arrival or a stop.
    bool HasReachedEnd() const { return !m_Destination; }
    /// The corner that it is heading for; its own position while it is not under way.
    Vec2 GetSteeringTarget() const;
    float GetRemainingDistance() const;
    Vec2 GetVelocity() const { return m_Velocity; }

    /// World units per second.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

private:
    FIELDS(m_Speed)

    void OnUpdate() override;
    void OnDisable() override { m_Velocity = {0, 0}; }
    void FindWay(Vec2 from);
    Vec2 Walk(Vec2 from, float distance);

    float m_Speed = 1;
    std::optional<Vec2> m_Destination;
    std::deque<Vec2> m_Corners;
    Vec2 m_LeftAt{0, 0};
    Vec2 m_Velocity{0, 0};
    int m_GridRevision = 0;
    bool m_IsPathStale = false;
};

} // namespace quorin
