#include "core/timers/GameAccel.h"

#include "core/events/MEventCentre.h"
#include "engine/scene/FrameClock.h"

namespace quorin {

float GameAccel::GetTimeScale() {
    return App::Get<GameAccel>().m_TimeScale;
}

void GameAccel::SetTimeScale(float timeScale) {
    if (std::exchange(App::Get<GameAccel>().m_TimeScale, timeScale) != timeScale)
        MEventCentre::Broadcast(MEventType::OnGameAccelChanged_NoArgs);
}

void GameAccel::UpdateInfo() {
    if (auto* points = App::Find<AccelPoints>())
        points->Refill();
}

bool WaitForSecondsGameAccelable::IsDone() {
    const FrameClock& clock = FrameClock::Instance();
    if (std::exchange(m_CountedFrame, clock.FrameCount()) != clock.FrameCount())
        timer += clock.DeltaTime() * GameAccel::GetTimeScale();
    return timer >= needTime;
}

} // namespace quorin
