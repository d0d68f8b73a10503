#include "engine/host/desktop/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/host/desktop/SdlFileRegion.h"
#include "engine/host/desktop/SdlSoundStream.h"

namespace quorin {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 46 ms a buffer: the mixer wakes 22 times a second, also while the window is out of sight, and a tap's
/// click is heard at most a buffer after the frame that starts it.
constexpr int kBufferSamples = 2048;
constexpr int kLoopForever = -1;
/// A sound of more bytes than this decoded, six seconds of it, such as a loop of the street or of a wing, is
/// read from its file as it plays; one that cannot be is held decoded whole only while it plays.
constexpr std::uint32_t kKeptBytes = 1 << 20;
constexpr int kEveryChannel = -1;
/// What a streamed sound's channel plays, its samples replaced as they are mixed: one buffer of the device.
constexpr std::size_t kSilenceBytes = std::size_t{kBufferSamples} * kStereo * 2;

/// Run on the sound device's thread as the channel mixes the next part of its silence.
void SDLCALL FillFromStream(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<SdlSoundStream*>(stream)->Read(static_cast<std::uint8_t*>(samples),
                                               static_cast<std::size_t>(bytes));
}

int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

/// The one sound that the mixer decodes as it plays, read from the content's file.
struct SdlAudioOutput::Stream {
    VoiceId voice = kNoVoice;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

SdlAudioOutput::SdlAudioOutput() {
    m_IsOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
    if (!m_IsOpen) {
        LogWarning("Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    m_BytesPerSecond = static_cast<double>(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8;
    m_Silence.resize(kSilenceBytes);
    m_SilenceChunk = {Mix_QuickLoad_RAW(m_Silence.data(), static_cast<Uint32>(m_Silence.size())),
                      Mix_FreeChunk};
}

SdlAudioOutput::~SdlAudioOutput() {
    m_Stream.reset();
    if (m_IsOpen) {
        for (int channel = 0; channel < kChannelCount; ++channel)
            Halt(channel);
    }
    m_SilenceChunk.reset();
    m_Decoded.clear();
    if (m_IsOpen) {
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioOutput::Start(const Sound& sound, const VoiceOptions& options) {
    if (!m_IsOpen) {
        return kNoVoice;
    }
    const VoiceId voice = ++m_LastVoice;
    const bool isStarted =
        sound.isCompressed ? StartStream(sound, options, voice) : StartChannel(sound, options, voice);
    return isStarted ? voice : kNoVoice;
}

void SdlAudioOutput::SetGain(VoiceId voice, float gain) {
    if (m_Stream && m_Stream->voice == voice) {
        Mix_VolumeMusic(ToMixVolume(gain));
    } else if (const int channel = FindChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, ToMixVolume(gain));
    }
}

void SdlAudioOutput::Stop(VoiceId voice) {
    if (m_Stream && m_Stream->voice == voice) {
        m_Stream.reset();
    } else if (const int channel = FindChannelOf(voice); channel >= 0) {
        Halt(channel);
        LetGoOfLongSounds();
    }
}

std::size_t SdlAudioOutput::CountHeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, samples] : m_Decoded)
        bytes += samples ? samples->alen : 0;
    for (const auto& stream : m_Streamed)
        bytes += stream ? stream->CountHeldBytes() : 0;
    return bytes;
}

void SdlAudioOutput::LetGoOfLongSounds() {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (m_Streamed[channel] && !Mix_Playing(channel))
            Halt(channel);
    std::erase_if(m_Decoded, [](const auto& entry) {
        const Mix_Chunk* samples = entry.second.get();
        if (!samples || samples->alen <= kKeptBytes)
            return false;
        // A paused channel counts as playing.
        for (int channel = 0; channel < kChannelCount; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples)
                return false;
        return true;
    });
}

void SdlAudioOutput::SetPaused(bool isPaused) {
    if (!m_IsOpen) {
        return;
    }
    if (isPaused) {
        Mix_Pause(kEveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kEveryChannel);
        Mix_ResumeMusic();
    }
}

bool SdlAudioOutput::StartStream(const Sound& sound, const VoiceOptions& options, VoiceId voice) {
    // There is one stream of music. A piece that starts while another plays cuts it, as a source's next
    // clip does, and the old one is let go before the next is opened.
    if (m_Stream && Mix_PlayingMusic()) {
        LogInfo("The music {} cuts the piece before it", sound.name);
    }
    m_Stream.reset();
    const std::optional<FileRegion> region = App::Get<Assets>().LocateSound(sound);
    SDL_RWops* file = region ? OpenFileRegion(*region) : nullptr;
    if (!file) {
        LogError("Cannot read the sound {}: {}", sound.name, region ? SDL_GetError() : "not in the content");
        return false;
    }
    m_Stream = std::make_unique<Stream>(voice);
    m_Stream->music.reset(Mix_LoadMUS_RW(file, /*freesrc=*/1));
    if (!m_Stream->music) {
        LogError("Cannot decode the sound {}: {}", sound.name, Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(ToMixVolume(options.gain));
    return Mix_PlayMusic(m_Stream->music.get(), options.isLooping ? kLoopForever : 0) == 0;
}

bool SdlAudioOutput::StartChannel(const Sound& sound, const VoiceOptions& options, VoiceId voice) {
    const int channel = FindChannelFor(options.priority);
    LetGoOfLongSounds();
    if (channel < 0) {
        return false;
    }
    // A voice that gives way takes its stream with it before the channel plays the next.
    Halt(channel);
    m_Channels[channel] = {voice, options.priority};
    if (!m_Decoded.contains(sound.name) && sound.seconds * m_BytesPerSecond > kKeptBytes &&
        StartStreamed(sound, options, channel)) {
        return true;
    }
    Mix_Chunk* samples = Decode(sound);
    if (!samples) {
        return false;
    }
    Mix_Volume(channel, ToMixVolume(options.gain));
    return Mix_PlayChannel(channel, samples, options.isLooping ? kLoopForever : 0) >= 0;
}

bool SdlAudioOutput::StartStreamed(const Sound& sound, const VoiceOptions& options, int channel) {
    const std::optional<FileRegion> region = App::Get<Assets>().LocateSound(sound);
    std::unique_ptr<SdlSoundStream> stream =
        region && m_SilenceChunk ? SdlSoundStream::Open(*region, options.isLooping) : nullptr;
    if (!stream || Mix_RegisterEffect(channel, FillFromStream, nullptr, stream.get()) == 0) {
        return false;
    }
    m_Streamed[channel] = std::move(stream);
    // Played once, the silence runs to the sound's end or less than a buffer past it.
    const std::size_t bytes = std::max<std::size_t>(m_Streamed[channel]->GetDecodedBytes(), 1);
    const auto times = static_cast<int>((bytes + kSilenceBytes - 1) / kSilenceBytes);
    Mix_Volume(channel, ToMixVolume(options.gain));
    if (Mix_PlayChannel(channel, m_SilenceChunk.get(), options.isLooping ? kLoopForever : times - 1) < 0) {
        Halt(channel);
        return false;
    }
    return true;
}

void SdlAudioOutput::Halt(int channel) {
    // Halting takes the device's lock and takes the channel's effect off, so the stream is no longer read.
    Mix_HaltChannel(channel);
    if (m_Streamed[channel]) {
        Mix_UnregisterAllEffects(channel);
        m_Streamed[channel].reset();
    }
}

Mix_Chunk* SdlAudioOutput::Decode(const Sound& sound) {
    const auto [entry, isNew] = m_Decoded.try_emplace(sound.name);
    if (isNew) {
        // Read from the content's file as it is decoded, not copied whole first.
        const std::optional<FileRegion> region = App::Get<Assets>().LocateSound(sound);
        SDL_RWops* file = region ? OpenFileRegion(*region) : nullptr;
        entry->second.reset(file ? Mix_LoadWAV_RW(file, /*freesrc=*/1) : nullptr, Mix_FreeChunk);
        if (!entry->second) {
            LogError("Cannot decode the sound {}: {}", sound.name, Mix_GetError());
        }
    }
    return entry->second.get();
}

int SdlAudioOutput::FindChannelFor(int priority) const {
    int weakest = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel)) {
            return channel;
        }
        if (m_Channels[channel].priority > m_Channels[weakest].priority) {
            weakest = channel;
        }
    }
    return m_Channels[weakest].priority > priority ? weakest : -1;
}

int SdlAudioOutput::FindChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(m_Channels, voice, &Channel::voice);
    return found == m_Channels.end() ? -1 : static_cast<int>(found - m_Channels.begin());
}

} // namespace quorin
