#pragma once

#include "engine/base/Geometry.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Keeps a decoration moving while game time, and with it every tween and clip, stands still.
class RealTimeMotion final : public Component {
private:
    FIELDS(m_Spin, m_Tilt, m_Pulse, m_Period, m_PopsAt)

    void OnStart() override;
    void OnUpdate() override;
    float EntranceScale() const;

    /// Degrees a second.
    float m_Spin = 0;
    // How far it swings: in degrees, and as a share of its size.
    float m_Tilt = 0;
    float m_Pulse = 0;
    /// Seconds to one swing.
    float m_Period = 1.6f;
    /// The second at which it springs into view; without one it is there from the start.
    std::optional<float> m_PopsAt;

    float m_Age = 0;
    Vec2 m_RestScale{1, 1};
    float m_RestRotation = 0;
};

} // namespace quorin
