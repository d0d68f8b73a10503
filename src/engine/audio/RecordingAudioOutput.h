#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace quorin {

/// The output of a headless game: silent, but it remembers what it was asked to play.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Voice {
        std::string sound;
        VoiceOptions options; ///< With the latest gain.
        bool isStopped = false;
    };

    /// Makes a new one the output of the `App`, where `App::Get<RecordingAudioOutput>()` finds it too.
    static RecordingAudioOutput& Install();

    VoiceId Start(const Sound& sound, const VoiceOptions& options) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;

    /// Every voice so far, oldest first.
    const std::vector<Voice>& Voices() const { return m_Voices; }
    /// The latest voice of a sound; null when it was never played.
    const Voice* FindLast(std::string_view sound) const;

private:
    std::vector<Voice> m_Voices;
};

} // namespace quorin
