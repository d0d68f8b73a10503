#pragma once

#include "core/audio/IAudioPlayer.h"
#include "core/audio/MAudioMixerHelp.h"
#include "core/base/MonoSingleton.h"
#include "core/pool/SimpleObjectPool.h"

namespace quorin {

struct Sound;

/// Names one playing of an effect. Its source is reused afterwards, so a stale one stops nothing.
struct PlayingSound {
    Ref<SoundSource> source;
    int playCount = 0;
};

/// Plays everything that the game sounds. Effects take their sources from a pool keyed by clip name.
class MAudioManager : public MonoSingleton<MAudioManager>, public IAudioPlayer {
public:
    /// Lower is more important.
    enum class MPriority { BGM = 10, Ambient = 30, Sound = 128 };

    /// Null, and an error line, when the bundle lacks the clip.
    static const Sound* MLoadResFromAB(const std::string& resName, const std::string& abName);

    /// Applies the saved switch; until then everything plays muted.
    void Init() override;
    bool SoundIsOpen() const override;
    void SetSoundIsOpen(bool isOpen) override { MToggleSoundVolume(isOpen, true); }
    /// Music and ambience follow at once; effects that are already playing do not.
    void MToggleSoundVolume(bool isOn, bool saveStateData);
    /// Silences music and ambience for a full-screen ad, and brings them back; the switch stays.
    void SoundChange(bool flag);

    void PlayBGM(const std::string& resName, const std::string& abName = kSoundBundle) override;
    void StopBGM(bool reset) override;
    void PlayAmbient(const std::string& resName, const std::string& abName = kSoundBundle) override;
    void StopAmbient(bool reset) override;

    void PlaySound(const std::string& soundName, const std::string& abName = kSoundBundle) override;
    /// The same, for a caller that may want to cut the effect short.
    PlayingSound PlaySound1(const std::string& soundName, const std::string& abName = kSoundBundle);
    void StopSound(const PlayingSound& sound);
    void PlaySoundLoop(const std::string& soundName, float duration = kLoopUntilStopped,
                       const std::string& abName = kSoundBundle) override;
    void StopSoundLoop(const std::string& soundName) override;

    /// `loopTime` is `kLoopUntilStopped`, a number of seconds to loop for, or 0 to play the clip once.
    PlayingSound MPlaySound(const Sound* clip, MPriority priority, float loopTime);

private:
    enum class SoundState { Unknown, On, Off };

    void OnCreate() override;
    void OnUpdate() override { m_EffectAudioSourcePool.Tick(); }

    /// Without a clip the source goes on with its own, from where it is.
    void MPlayBackground(SoundSource& source, MPriority priority, const Sound* clip);
    void MStopBackground(SoundSource& source, bool reset);
    void ResumeBackground();
    void MuteBackground();
    Routine StopAfter(float seconds, PlayingSound sound);

    SimpleObjectPool<Ref<SoundSource>> m_EffectAudioSourcePool;
    Ref<SoundSource> m_AudioBGM;
    Ref<SoundSource> m_AudioAmbient;
    MAudioMixerHelp m_Mixer;
    std::map<std::string, PlayingSound> m_LoopSoundsDic;
    SoundState m_SoundOpenState = SoundState::Unknown;
    bool m_IsInited = false;
};

} // namespace quorin
