#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Plays one sound at a time, and falls silent when it is disabled. It keeps time by the game's
/// frames, so the game behaves the same with any output or none.
class SoundSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    const Sound* GetClip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const Sound* clip);

    // These two are read by the next `Play`.
    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }
    /// Lower is more important.
    void SetPriority(int priority) { m_Priority = priority; }

    bool IsMuted() const { return m_IsMuted; }
    /// A muted source plays on unheard.
    void SetMuted(bool isMuted);
    void SetVolume(float volume);
    void SetGroup(SoundGroup group);

    /// From the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Tells one playing from the next.
    int GetPlayCount() const { return m_PlayCount; }

private:
    void OnLateUpdate() override { ApplyGain(); }
    void OnDisable() override { Stop(); }

    float Gain() const;
    void ApplyGain();

    const Sound* m_Clip = nullptr;
    SoundGroup m_Group = SoundGroup::SoundEffect;
    float m_Volume = 1;
    int m_Priority = kDefaultPriority;
    bool m_IsLooping = false;
    bool m_IsMuted = false;

    VoiceId m_Voice = kNoVoice;
    float m_AppliedGain = 0;
    double m_EndTime = 0;
    int m_PlayCount = 0;
};

} // namespace quorin
