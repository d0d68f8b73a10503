#pragma once

#include "engine/scene/Component.h"

namespace quorin {

/// Sweeps a highlight across the Image on its node.
class Shine : public Component {
public:
    /// Starts afresh. `onDone` runs at the end of the first sweep, unless it is stopped before.
    void Play(Callback<> onDone = {});
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    void SetLoops(bool loops) { m_Loops = loops; }

private:
    FIELDS(m_Seconds, m_Loops, m_Pause, m_PlaysOnEnable)

    void OnEnable() override;
    void OnUpdate() override;
    void Show(std::optional<float> progress);

    float m_Seconds = 0.7f;
    bool m_Loops = false;
    /// Seconds between the sweeps of a loop.
    float m_Pause = 1.5f;
    bool m_PlaysOnEnable = false;

    bool m_Playing = false;
    /// Negative during a pause.
    float m_Elapsed = 0;
    Callback<> m_OnDone;
};

} // namespace quorin
