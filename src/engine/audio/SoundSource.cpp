/*
 * Plays a clip through the audio output and tracks its end by the unscaled clock, so `IsPlaying`
 * never asks the output. The setters and the late update of each frame pass through `ApplyGain`,
 * which is how a mixer fade reaches a voice that is already playing.
 */
#include "engine/audio/SoundSource.h"

#include "engine/assets/AssetTypes.h"
#include "engine/scene/FrameClock.h"

#include <limits>
#include <utility>

namespace quorin {

void SoundSource::SetClip(const Sound* clip) {
    if (std::exchange(m_Clip, clip) != clip)
        Stop();
}

void SoundSource::SetMuted(bool isMuted) {
    m_IsMuted = isMuted;
    ApplyGain();
}

void SoundSource::SetVolume(float volume) {
    m_Volume = volume;
    ApplyGain();
}

void SoundSource::SetGroup(SoundGroup group) {
    m_Group = group;
    ApplyGain();
}

void SoundSource::Play() {
    Stop();
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    // Counted, and the end time set, even when there is no output to start a voice on.
    ++m_PlayCount;
    m_EndTime = m_IsLooping ? std::numeric_limits<double>::infinity()
                            : FrameClock::Instance().UnscaledTime() + m_Clip->seconds;
    m_AppliedGain = Gain();
    if (auto* output = App::Find<AudioOutput>())
        m_Voice =
            output->Start(*m_Clip, {.isLooping = m_IsLooping, .gain = m_AppliedGain, .priority = m_Priority});
}

void SoundSource::Stop() {
    // An end time of zero makes `IsPlaying` false at once, whether or not there is a voice.
    m_EndTime = 0;
    if (m_Voice != kNoVoice)
        App::Get<AudioOutput>().Stop(std::exchange(m_Voice, kNoVoice));
}

bool SoundSource::IsPlaying() const {
    return FrameClock::Instance().UnscaledTime() < m_EndTime;
}

float SoundSource::Gain() const {
    return m_IsMuted ? 0 : m_Volume * App::Get<AudioMixer>().GetGain(m_Group);
}

void SoundSource::ApplyGain() {
    // Spares the output a call in frames where the gain has not changed.
    if (m_Voice == kNoVoice || Gain() == m_AppliedGain)
        return;
    m_AppliedGain = Gain();
    App::Get<AudioOutput>().SetGain(m_Voice, m_AppliedGain);
}

} // namespace quorin
