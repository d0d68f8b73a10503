/*
 * Plays music, an ambient loop and effects through sources from one pool. Music and ambience each
 * hold a source for good, while an effect borrows one in MPlaySound and gives it back in
 * StopSound, called by StopAfter or by whoever holds the PlayingSound. m_SoundOpenState decides
 * whether a source starts muted, and MToggleSoundVolume changes it. OnCreate has to fill the pool
 * and both background sources before anything plays.
 */
#include "core/audio/MAudioManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/base/PlayerFlags.h"
#include "core/log/LLog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/scene/Node.h"

namespace quorin {
namespace {

constexpr const char* kSoundSwitchKey = "Sound";
constexpr const char* kSoundSwitchOff = "closed";

/// Keeps each source on a node of its own below the manager's.
class MAudioPoolHelper : public IObjectPoolHelper<Ref<SoundSource>> {
public:
    explicit MAudioPoolHelper(Node& parent) : m_Parent(parent) {}

    Ref<SoundSource> getInstance(const std::string& resName) override {
        return Node::Create(resName, m_Parent).Add<SoundSource>();
    }

    void destroy(const Ref<SoundSource>& source) override { source->GetNode().Destroy(); }

    // Clears what the last user may have left behind. Mute, priority and mixer group are not
    // reset, so whoever spawns a source has to set them, as MPlaySound does.
    void resetBeforeSpawn(const Ref<SoundSource>& source) override {
        source->SetEnabled(true);
        source->SetClip(nullptr);
        source->SetVolume(1);
        source->SetLooping(false);
    }

    void disableBeforeUnspawn(const Ref<SoundSource>& source) override { source->SetEnabled(false); }

private:
    Ref<Node> m_Parent;
};

} // namespace

const Sound* MAudioManager::MLoadResFromAB(const std::string& resName, const std::string& abName) {
    return AssetBundleManager::Instance().LoadAsset<Sound>(abName, resName);
}

void MAudioManager::OnCreate() {
    m_EffectAudioSourcePool.Init(std::make_unique<MAudioPoolHelper>(GetNode()));
    // These two are never given back to the pool, so no effect can be handed their sources.
    m_AudioBGM = m_EffectAudioSourcePool.Spawn("BGM");
    m_AudioAmbient = m_EffectAudioSourcePool.Spawn("Ambient");
    MAudioMixerHelp::BingdingMixer_Music(*m_AudioBGM);
    MAudioMixerHelp::BingdingMixer_Ambient(*m_AudioAmbient);
}

void MAudioManager::Init() {
    if (std::exchange(m_IsInited, true))
        return;
    m_Mixer.Init();
    // Nothing is saved, as the value has just been read. The state is still Unknown unless the
    // switch was set earlier, so this first call takes effect for either value.
    MToggleSoundVolume(SoundIsOpen(), false);
}

bool MAudioManager::SoundIsOpen() const {
    auto* flags = App::Find<PlayerFlags>();
    // Any non-empty flag means off, and a missing one reads as on. Without PlayerFlags the state
    // in memory decides, with Unknown counted as on.
    return flags ? flags->Get(kSoundSwitchKey, "").empty() : m_SoundOpenState != SoundState::Off;
}

void MAudioManager::MToggleSoundVolume(bool isOn, bool saveStateData) {
    const SoundState state = isOn ? SoundState::On : SoundState::Off;
    // The state has to change before ResumeBackground, because MPlayBackground reads it to set the
    // mute; in the other order the music would stay silent. A repeated value returns here, without
    // saving.
    if (std::exchange(m_SoundOpenState, state) == state)
        return;
    if (isOn)
        ResumeBackground();
    else
        MuteBackground();
    if (auto* flags = App::Find<PlayerFlags>(); flags && saveStateData)
        flags->Set(kSoundSwitchKey, isOn ? "" : kSoundSwitchOff);
}

void MAudioManager::SoundChange(bool flag) {
    LogInfo("==SoundChange :{}", flag ? "True" : "False");
    if (!flag) {
        LogInfo("===SoundChange:MStopBackground");
        // m_SoundOpenState is left alone, so the later call with true can still tell whether the
        // player wants sound.
        MuteBackground();
    } else if (SoundIsOpen()) {
        LogInfo("===SoundChange:MPlayBackground");
        ResumeBackground();
    }
}

void MAudioManager::PlayBGM(const std::string& resName, const std::string& abName) {
    MPlayBackground(*m_AudioBGM, MPriority::BGM, MLoadResFromAB(resName, abName));
}

void MAudioManager::StopBGM(bool reset) {
    MStopBackground(*m_AudioBGM, reset);
}

void MAudioManager::PlayAmbient(const std::string& resName, const std::string& abName) {
    // The mix changes even if the clip is not found. StopAmbient likewise restores the normal mix
    // whether or not the loop is playing.
    m_Mixer.TurnIntoAmbient();
    MPlayBackground(*m_AudioAmbient, MPriority::Ambient, MLoadResFromAB(resName, abName));
}

void MAudioManager::StopAmbient(bool reset) {
    m_Mixer.TurnIntoNormal();
    MStopBackground(*m_AudioAmbient, reset);
}

void MAudioManager::PlaySound(const std::string& soundName, const std::string& abName) {
    PlaySound1(soundName, abName);
}

PlayingSound MAudioManager::PlaySound1(const std::string& soundName, const std::string& abName) {
    return MPlaySound(MLoadResFromAB(soundName, abName), MPriority::Sound, 0);
}

void MAudioManager::StopSound(const PlayingSound& sound) {
    // The play count tells one use of a source from the next. A handle that holds 4 is ignored
    // once its source has been played again and reports 5. An empty handle, from a missing clip,
    // is ignored too.
    if (!sound.source || sound.source->GetPlayCount() != sound.playCount)
        return;
    sound.source->Stop();
    // The key has to be the one MPlaySound spawned with. The clip is cleared only at the next
    // spawn, so its name can still be read here.
    m_EffectAudioSourcePool.UnSpawn(sound.source->GetClip()->name, sound.source);
}

void MAudioManager::PlaySoundLoop(const std::string& soundName, float duration, const std::string& abName) {
    if (m_LoopSoundsDic.contains(soundName)) {
        LLog::w("音效", "尝试重复播放循环音效 " + soundName);
        return;
    }
    // The entry outlives the sound: after a call for "rain" with 5 seconds, the loop ends by
    // itself, but a second call only warns until StopSoundLoop("rain"). A missing clip also takes
    // up the name, with an empty handle.
    m_LoopSoundsDic[soundName] = MPlaySound(MLoadResFromAB(soundName, abName), MPriority::Sound, duration);
}

void MAudioManager::StopSoundLoop(const std::string& soundName) {
    // The entry is taken out of the map and its handle stopped in one go; an unknown name gives an
    // empty node and nothing happens.
    if (const auto loop = m_LoopSoundsDic.extract(soundName))
        StopSound(loop.mapped());
}

PlayingSound MAudioManager::MPlaySound(const Sound* clip, MPriority priority, float loopTime) {
    if (!clip)
        return {};
    const Ref<SoundSource> source = m_EffectAudioSourcePool.Spawn(clip->name);
    MAudioMixerHelp::BingdingMixer_Sound(*source);
    // With -1 the source loops and no timer starts; with 5 it loops and StopAfter ends it after 5
    // seconds; with 0 it plays once and is returned after the clip's own length.
    source->SetLooping(loopTime == kLoopUntilStopped || loopTime > 0);
    source->SetPriority(static_cast<int>(priority));
    source->SetClip(clip);
    // With the sound off an effect still plays, muted, and holds its source for the usual time.
    source->SetMuted(m_SoundOpenState != SoundState::On);
    source->Play();

    // Read after Play, so the handle stands for this playing and not the one before.
    const PlayingSound sound{source, source->GetPlayCount()};
    if (loopTime != kLoopUntilStopped)
        StartRoutine(StopAfter(loopTime > 0 ? loopTime : clip->seconds, sound));
    return sound;
}

void MAudioManager::MPlayBackground(SoundSource& source, MPriority priority, const Sound* clip) {
    source.SetLooping(true);
    source.SetPriority(static_cast<int>(priority));
    source.SetMuted(m_SoundOpenState != SoundState::On);
    // Without a clip only loop, priority and mute are refreshed. PlayBGM with a clip that is not
    // found therefore keeps the current track.
    if (clip) {
        source.SetClip(clip);
        source.Play();
    }
}

void MAudioManager::MStopBackground(SoundSource& source, bool reset) {
    // A source that is not playing keeps both its clip and its mute setting.
    if (!source.IsPlaying())
        return;
    if (reset)
        source.SetClip(nullptr);
    else
        source.SetMuted(true);
}

void MAudioManager::ResumeBackground() {
    MPlayBackground(*m_AudioBGM, MPriority::BGM, nullptr);
    MPlayBackground(*m_AudioAmbient, MPriority::Ambient, nullptr);
}

void MAudioManager::MuteBackground() {
    MStopBackground(*m_AudioBGM, false);
    MStopBackground(*m_AudioAmbient, false);
}

// The handle is taken by value, so it outlives the MPlaySound call that started the wait.
Routine MAudioManager::StopAfter(float seconds, PlayingSound sound) {
    co_await WaitSeconds(seconds);
    StopSound(sound);
}

} // namespace quorin
