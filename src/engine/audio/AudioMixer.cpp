/*
 * Works out the gain of a sound group whenever it is asked for, from the unscaled time since the
 * fade began, so a fade needs no update per frame.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/FrameClock.h"

#include <cmath>

namespace quorin {

float MixerLevels::Of(SoundGroup group) const {
    return group == SoundGroup::Music ? music : group == SoundGroup::Ambient ? ambient : soundEffect;
}

void AudioMixer::FadeTo(const MixerLevels& levels, float seconds) {
    // Must come first: `GetGain` still reads the old target, start and length here.
    m_From = {GetGain(SoundGroup::SoundEffect), GetGain(SoundGroup::Music), GetGain(SoundGroup::Ambient)};
    m_To = levels;
    m_FadeStart = FrameClock::Instance().UnscaledTime();
    m_FadeSeconds = seconds;
}

float AudioMixer::GetGain(SoundGroup group) const {
    const auto elapsed = static_cast<float>(FrameClock::Instance().UnscaledTime() - m_FadeStart);
    // Also catches a fade of zero seconds, which would otherwise divide by zero.
    if (elapsed >= m_FadeSeconds)
        return m_To.Of(group);
    return std::lerp(m_From.Of(group), m_To.Of(group), elapsed / m_FadeSeconds);
}

} // namespace quorin
