#pragma once

#include "engine/base/App.h"

#include <cstdint>

namespace quorin {

/// Game time. Every frame is equally long, so a run repeats exactly; the host runs as many as it needs.
class FrameClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr float kFixedStepSeconds = 0.02f;

    static FrameClock& Instance() { return App::Get<FrameClock>(); }

    std::int64_t FrameCount() const { return m_FrameCount; }
    /// Scaled seconds since the first frame.
    double Time() const { return m_Time; }
    /// Scaled seconds of this frame, or of the fixed step while one runs.
    float DeltaTime() const {
        return m_InFixedStep ? kFixedStepSeconds : static_cast<float>(kFrameSeconds) * m_TimeScale;
    }
    double UnscaledTime() const { return static_cast<double>(m_FrameCount) * kFrameSeconds; }
    float UnscaledDeltaTime() const { return static_cast<float>(kFrameSeconds); }

    float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    void BeginFrame() {
        ++m_FrameCount;
        m_Time += kFrameSeconds * m_TimeScale;
    }

    /// Begins the next fixed step, if this frame holds another.
    bool NextFixedStep() {
        m_InFixedStep = m_FixedTime + kFixedStepSeconds <= m_Time;
        if (m_InFixedStep)
            m_FixedTime += kFixedStepSeconds;
        return m_InFixedStep;
    }

private:
    std::int64_t m_FrameCount = 0;
    double m_Time = 0;
    double m_FixedTime = 0;
    float m_TimeScale = 1;
    bool m_InFixedStep = false;
};

} // namespace quorin
