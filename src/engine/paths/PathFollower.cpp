/*
 * Moves a node along a queue of corners, one frame at a time. SetDestination just records the goal
 * and marks the path stale; the next OnUpdate searches with FindWay, spends the frame's distance
 * in Walk and writes the result to the node. m_LeftAt and m_GridRevision hold the state in which
 * the corners were valid, and a mismatch with either starts a new search. Once the queue is empty,
 * Stop clears the destination and later updates return early.
 */
#include "engine/paths/PathFollower.h"

#include "engine/paths/PathSearch.h"
#include "engine/paths/WalkGrid.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(PathFollower)

namespace {

/// Less than this is rounding, not somebody else moving the node.
constexpr float kDisplacement = 0.001f;

} // namespace

void PathFollower::SetDestination(Vec2 destination) {
    m_Destination = destination;
    m_Corners.clear();
    m_IsPathStale = true;
}

void PathFollower::Stop() {
    m_Destination.reset();
    m_Corners.clear();
    m_Velocity = {0, 0};
}

Vec2 PathFollower::GetSteeringTarget() const {
    return HasPath() && IsActiveAndEnabled() ? m_Corners.front() : Vec2(GetNode().GetPosition());
}

float PathFollower::GetRemainingDistance() const {
    Vec2 from(GetNode().GetPosition());
    // SetDestination has emptied the corners, so until the search runs the straight line stands in
    // for the way.
    float distance = IsPathPending() ? glm::distance(from, *m_Destination) : 0;
    for (const Vec2 corner : m_Corners)
        distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

void PathFollower::OnUpdate() {
    if (!m_Destination)
        return;
    const Vec2 from(GetNode().GetPosition());
    if (m_IsPathStale || m_GridRevision != WalkGrid::GetRevision() ||
        glm::distance(from, m_LeftAt) > kDisplacement)
        FindWay(from);

    const float seconds = FrameClock::Instance().DeltaTime();
    m_LeftAt = Walk(from, std::max(0.f, m_Speed) * seconds);
    // At a time scale of 0 the frame lasts 0 seconds, which must not become a divisor.
    m_Velocity = seconds > 0 ? (m_LeftAt - from) / seconds : Vec2(0);
    GetNode().SetPosition(m_LeftAt);
    if (m_Corners.empty())
        Stop();
}

void PathFollower::FindWay(Vec2 from) {
    const Ref<WalkGrid> grid = WalkGrid::NearestTo(from);
    const std::vector<Vec2> corners =
        grid ? FindPath(grid->GetCells(), from, *m_Destination) : std::vector{*m_Destination};
    m_Corners.assign(corners.begin(), corners.end());
    m_GridRevision = WalkGrid::GetRevision();
    m_IsPathStale = false;
}

Vec2 PathFollower::Walk(Vec2 from, float distance) {
    while (!m_Corners.empty()) {
        const float leg = glm::distance(from, m_Corners.front());
        // With 5 units to spend and corners 3 and then 4 units on, the first is popped, 2 units
        // remain, and the walker ends 2/4 of the way along the second leg. The strict comparison
        // also keeps leg above 0 in the division.
        if (leg > distance)
            return glm::mix(from, m_Corners.front(), distance / leg);
        distance -= leg;
        from = m_Corners.front();
        m_Corners.pop_front();
    }
    return from;
}

} // namespace quorin
