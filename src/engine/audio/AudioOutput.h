#pragma once

#include <cstdint>

namespace quorin {

struct Sound;

/// One playing of a sound. Ids are never reused, so a finished voice is safe to ask about or stop.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceOptions {
    bool isLooping = false;
    float gain = 1;
    int priority = 0; ///< When voices run out, the one with the highest number gives way.
};

/// What finally makes the noise. The host provides one; without any, the game is silent.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// `kNoVoice` when the sound cannot be played now.
    virtual VoiceId Start(const Sound& sound, const VoiceOptions& options) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

} // namespace quorin
