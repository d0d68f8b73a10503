#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/data/Fields.h"

namespace quorin {

NAMED_ENUM(SoundGroup, SoundEffect, Music, Ambient)

/// A gain from 0 to 1 for each group.
struct MixerLevels {
    FIELDS(soundEffect, music, ambient)

    float Of(SoundGroup group) const;

    float soundEffect = 1;
    float music = 1;
    float ambient = 1;
};

/// The levels that all sources play at. Reach it with `App::Get<AudioMixer>()`.
class AudioMixer {
public:
    /// Fades from wherever the levels are now, also in the middle of another fade.
    void FadeTo(const MixerLevels& levels, float seconds);
    float GetGain(SoundGroup group) const;

private:
    MixerLevels m_From;
    MixerLevels m_To;
    double m_FadeStart = 0;
    float m_FadeSeconds = 0;
};

} // namespace quorin
