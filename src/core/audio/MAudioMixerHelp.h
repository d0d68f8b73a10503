#pragma once

#include "engine/audio/SoundSource.h"

namespace quorin {

/// The game's two mixes, from the resource "Sound/MainAudioMixer": the usual one, and one that makes
/// room for an ambient loop.
class MAudioMixerHelp {
public:
    void Init();
    void TurnIntoAmbient() const;
    void TurnIntoNormal() const;

    static void BingdingMixer_Sound(SoundSource& source) { source.SetGroup(SoundGroup::SoundEffect); }
    static void BingdingMixer_Music(SoundSource& source) { source.SetGroup(SoundGroup::Music); }
    static void BingdingMixer_Ambient(SoundSource& source) { source.SetGroup(SoundGroup::Ambient); }

private:
    MixerLevels m_SnapShotNormal;
    MixerLevels m_SnapShotAmbient;
};

} // namespace quorin
