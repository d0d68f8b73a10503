/*
 * Moves a node by unscaled frame time. OnStart records the node's scale and rotation, and OnUpdate
 * works out each pose afresh from these and the total age, so rounding does not build up from
 * frame to frame.
 */
#include "standins/overlays/RealTimeMotion.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorin {
namespace {

constexpr float kEntranceSeconds = 0.35f;

} // namespace

REGISTER_COMPONENT(RealTimeMotion)

void RealTimeMotion::OnStart() {
    Node& node = GetNode();
    m_RestScale = node.GetScale();
    m_RestRotation = node.GetRotation();
    // Applied at once, so that a node with an entrance is not left at full size until its first
    // update.
    node.SetScale(m_RestScale * EntranceScale());
}

void RealTimeMotion::OnUpdate() {
    m_Age += FrameClock::Instance().UnscaledDeltaTime();
    // With a period of 1.6 the swing peaks at 0.4 seconds and is back at zero at 0.8.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * m_Age / m_Period);
    Node& node = GetNode();
    node.SetRotation(m_RestRotation + m_Spin * m_Age + m_Tilt * swing);
    node.SetScale(m_RestScale * (1 + m_Pulse * swing) * EntranceScale());
}

float RealTimeMotion::EntranceScale() const {
    // The clamp holds the ease at its start until m_PopsAt and at its end afterwards: with
    // m_PopsAt at 1, the entrance runs from age 1 to 1.35.
    return m_PopsAt ? ApplyEase(Ease::OutBack, std::clamp((m_Age - *m_PopsAt) / kEntranceSeconds, 0.0f, 1.0f))
                    : 1;
}

} // namespace quorin
