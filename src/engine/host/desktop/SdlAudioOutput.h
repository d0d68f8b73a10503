#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace quorin {

/// Plays through the default sound device. Without one it stays silent.
class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    VoiceId Start(const Sound& sound, const VoiceOptions& options) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;

    /// Holds every voice where it is while the game is paused.
    void SetPaused(bool isPaused);
    /// The samples of the sounds held decoded whole: the effects heard so far, and the long sounds that play.
    std::size_t CountDecodedBytes() const;

private:
    static constexpr int kChannelCount = 32;

    struct Channel {
        VoiceId voice = kNoVoice;
        int priority = 0;
    };
    struct Stream;

    bool StartStream(const Sound& sound, const VoiceOptions& options, VoiceId voice);
    bool StartChannel(const Sound& sound, const VoiceOptions& options, VoiceId voice);
    Mix_Chunk* Decode(const Sound& sound);
    /// Lets go of the long sounds decoded whole that no channel plays.
    void LetGoOfLongSounds();
    /// Both answer -1 when there is none.
    int FindChannelFor(int priority) const;
    int FindChannelOf(VoiceId voice) const;

    bool m_IsOpen = false;
    VoiceId m_LastVoice = kNoVoice;
    std::array<Channel, kChannelCount> m_Channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_Decoded;
    std::unique_ptr<Stream> m_Stream;
};

} // namespace quorin
