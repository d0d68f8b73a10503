/*
 * Counts time each frame while playing and passes the share of the sweep done to the image beside
 * it, or none between sweeps.
 */
#include "engine/draw/Shine.h"

#include "engine/draw/Image.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(Shine)

void Shine::Play(Callback<> onDone) {
    m_Playing = true;
    m_Elapsed = 0;
    m_OnDone = std::move(onDone);
}

void Shine::Stop() {
    m_Playing = false;
    m_OnDone = {};
    Show(std::nullopt);
}

void Shine::OnEnable() {
    // A sweep that is already under way goes on, with its callback.
    if (m_PlaysOnEnable && !m_Playing)
        Play();
}

void Shine::OnUpdate() {
    if (!m_Playing)
        return;
    m_Elapsed += FrameClock::Instance().DeltaTime();
    if (m_Elapsed < 0)
        return;
    if (m_Elapsed < m_Seconds) {
        Show(m_Elapsed / m_Seconds);
        return;
    }
    Show(std::nullopt);
    m_Playing = m_Loops;
    // With a pause of 1.5 the count climbs from -1.5, and the next sweep starts at 0.
    m_Elapsed = -m_Pause;
    // The callback is taken out before it runs, so a loop calls it once. It comes last so that a
    // Play or Stop inside it is not overwritten.
    std::exchange(m_OnDone, {})();
}

void Shine::Show(std::optional<float> progress) {
    if (const Ref<Image> image = GetNode().Get<Image>())
        image->SetShine(progress);
}

} // namespace quorin
