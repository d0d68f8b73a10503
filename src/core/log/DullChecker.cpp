/*
 * Adds up frame time while the node stands still and raises onDull once the sum reaches _dullTime.
 */
#include "core/log/DullChecker.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(DullChecker)

void DullChecker::OnUpdate() {
    if (CheckMoved())
        m_Timer = 0;
    m_Timer += FrameClock::Instance().DeltaTime();
    if (m_Timer >= _dullTime && !std::exchange(isDullTarget, true))
        onDull();
}

bool DullChecker::CheckMoved() {
    constexpr float kSmallestMove = 0.01f;
    const Vec2 position = GetNode().GetPosition();
    if (glm::distance(position, m_LastPos) < kSmallestMove)
        return false;
    // Stored only after a real move, so slow creeping adds up: steps of 0.004 count as a move on
    // the third frame, at 0.012.
    m_LastPos = position;
    return true;
}

} // namespace quorin
