#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace quorin {

class SdlSoundStream;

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
    /// The bytes held for samples: the effects heard so far, decoded whole, and a block of each long sound
    /// that plays.
    std::size_t CountHeldBytes() const;

private:
    static constexpr int kChannelCount = 32;

    struct Channel {
        VoiceId voice = kNoVoice;
        int priority = 0;
    };
    struct Stream;

    bool StartStream(const Sound& sound, const VoiceOptions& options, VoiceId voice);
    bool StartChannel(const Sound& sound, const VoiceOptions& options, VoiceId voice);
    /// A sound of more than `kKeptBytes` decoded, read from its file as it plays; false when it cannot be.
    bool StartStreamed(const Sound& sound, const VoiceOptions& options, int channel);
    Mix_Chunk* Decode(const Sound& sound);
    /// Lets go of the long sounds decoded whole, and of the streams, that no channel plays.
    void LetGoOfLongSounds();
    /// Stops the channel and lets go of its stream, if it has one.
    void Halt(int channel);
    /// Both answer -1 when there is none.
    int FindChannelFor(int priority) const;
    int FindChannelOf(VoiceId voice) const;

    bool m_IsOpen = false;
    VoiceId m_LastVoice = kNoVoice;
    std::array<Channel, kChannelCount> m_Channels;
    /// The long sounds that play, by channel: each fills its channel's samples as the channel plays silence.
    std::array<std::unique_ptr<SdlSoundStream>, kChannelCount> m_Streamed;
    std::vector<std::uint8_t> m_Silence;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_SilenceChunk{nullptr, nullptr};
    double m_BytesPerSecond = 0;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_Decoded;
    std::unique_ptr<Stream> m_Stream;
};

} // namespace quorin
