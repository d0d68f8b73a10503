#pragma once

#include <cstdint>

namespace quorin {

/// Port: the player's store of accelerate points.
class AccelPoints {
public:
    virtual ~AccelPoints() = default;

    /// Adds the points that the time since the last refill has earned.
    virtual void Refill() = 0;
};

/// The game speed: 1, or more while the player holds the accelerate button. It leaves the game clock alone;
/// whatever should hurry reads the factor itself.
class GameAccel {
public:
    static float GetTimeScale();
    /// Announces a change with `MEventType::OnGameAccelChanged_NoArgs`.
    static void SetTimeScale(float timeScale);

    /// Called once a second.
    static void UpdateInfo();

private:
    float m_TimeScale = 1;
};

/// `co_await WaitForSecondsGameAccelable(3)` waits three seconds at normal speed and less at a higher one.
class WaitForSecondsGameAccelable {
public:
    explicit WaitForSecondsGameAccelable(float waitTime) : needTime(waitTime) {}

    /// Counts the current frame, once however often it is asked.
    bool IsDone();
    float Elapsed() const { return timer; }
    void Reset() { timer = 0; }

private:
    float needTime;
    float timer = 0;
    std::int64_t m_CountedFrame = -1;
};

} // namespace quorin
