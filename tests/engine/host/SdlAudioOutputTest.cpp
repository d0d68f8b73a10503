#include "engine/host/desktop/SdlAudioOutput.h"
#include "engine/assets/Assets.h"
#include "engine/host/desktop/SdlFileRegion.h"
#include "engine/host/desktop/SdlSoundStream.h"
#include "support/AppTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quorin {
namespace {

class SdlAudioOutputTest : public AppTest {
protected:
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, /*replace=*/1); }
    static const Sound& Click() { return *App::Get<Assets>().FindSound("SoundEffect_Click"); }
    static const Sound& Find(const char* name) { return *App::Get<Assets>().FindSound(name); }
};

using RegionPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::string ReadAll(SDL_RWops* ops, std::size_t chunk) {
    std::string bytes;
    std::string piece(chunk, '\0');
    while (const std::size_t read = SDL_RWread(ops, piece.data(), 1, chunk))
        bytes.append(piece, 0, read);
    return bytes;
}

/// Waits until the condition holds; false only if a minute passes first, as only a hang would take.
bool AwaitWithoutHanging(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

TEST_F(SdlAudioOutputTest, PlaysEverySoundOfTheGame) {
    UseDriver("dummy");
    SdlAudioOutput output;
    for (const std::string& name : App::Get<Assets>().GetNames(AssetKind::Sound)) {
        const VoiceId voice = output.Start(*App::Get<Assets>().FindSound(name), {});
        EXPECT_NE(voice, kNoVoice) << name;
        output.Stop(voice);
    }
}

TEST_F(SdlAudioOutputTest, WhenVoicesRunOutOnlyAMoreImportantSoundGetsOne) {
    UseDriver("dummy");
    SdlAudioOutput output;
    int started = 0;
    while (output.Start(Click(), {.isLooping = true, .priority = 128}) != kNoVoice)
        ASSERT_LT(++started, 1000);
    EXPECT_NE(output.Start(Click(), {.priority = 30}), kNoVoice);
}

/// The sounds of more than 1 MiB decoded, a scene's loops: the street's and the dig's.
std::vector<const Sound*> LongSounds() {
    std::vector<const Sound*> sounds;
    const Assets& assets = App::Get<Assets>();
    for (const std::string& name : assets.GetNames(AssetKind::Sound))
        if (const Sound* sound = assets.FindSound(name);
            !sound->isCompressed && sound->seconds * 44100 * 4 > (1 << 20))
            sounds.push_back(sound);
    return sounds;
}

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

ChunkPtr DecodeWhole(const Sound& sound) {
    const auto region = App::Get<Assets>().LocateSound(sound);
    return {region ? Mix_LoadWAV_RW(OpenFileRegion(*region), /*freesrc=*/1) : nullptr, Mix_FreeChunk};
}

// A scene's loop is read from its file as it plays: it holds a block of its samples, not the megabytes of
// all of them, and nothing once it stops; the effects stay decoded, to be heard at once.
// An effect decoded whole holds its 16-bit stereo samples, not the wider buffer that they were converted in.
TEST_F(SdlAudioOutputTest, AnEffectHoldsNoMoreThanItsSamples) {
    UseDriver("dummy");
    SdlAudioOutput output;
    for (const char* name : {"SoundEffect_MiniGames_Lottery", "SoundEffect_Explode", "SoundEffect_Click"}) {
        SCOPED_TRACE(name);
        const Sound& sound = Find(name);
        const std::optional<FileRegion> region = App::Get<Assets>().LocateSound(sound);
        ASSERT_TRUE(region);
        RegionPtr file(OpenFileRegion(*region), SDL_RWclose);
        SDL_AudioSpec wave{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        ASSERT_TRUE(SDL_LoadWAV_RW(file.get(), /*freesrc=*/0, &wave, &samples, &length));
        SDL_FreeWAV(samples);
        ASSERT_EQ(SDL_AUDIO_BITSIZE(wave.format), 16);
        const std::size_t stereo = std::size_t{length} * 2 / wave.channels;
        const std::size_t before = output.CountHeldBytes();
        const VoiceId voice = output.Start(sound, {});
        ASSERT_NE(voice, kNoVoice);
        output.Stop(voice);
        EXPECT_GE(output.CountHeldBytes() - before, stereo);
        EXPECT_LE(output.CountHeldBytes() - before, stereo + (16u << 10));
    }
}

TEST_F(SdlAudioOutputTest, ALongSoundHoldsOnlyABlockWhileItPlays) {
    UseDriver("dummy");
    SdlAudioOutput output;
    const std::vector<const Sound*> loops = LongSounds();
    ASSERT_GE(loops.size(), 2u);
    const VoiceId click = output.Start(Click(), {});
    ASSERT_NE(click, kNoVoice);
    output.Stop(click);
    const std::size_t effects = output.CountHeldBytes();
    EXPECT_GT(effects, 0u) << "the click is kept";
    for (const Sound* loop : loops) {
        SCOPED_TRACE(loop->name);
        for (int time = 0; time < 2; ++time) {
            const VoiceId voice = output.Start(*loop, {.isLooping = true});
            ASSERT_NE(voice, kNoVoice);
            EXPECT_GT(output.CountHeldBytes(), effects);
            EXPECT_LE(output.CountHeldBytes(), effects + (64u << 10));
            output.Stop(voice);
            EXPECT_EQ(output.CountHeldBytes(), effects);
        }
        // One that ends by itself goes when the next sound starts.
        ASSERT_NE(output.Start(*loop, {}), kNoVoice);
        Mix_HaltChannel(-1);
        ASSERT_NE(output.Start(Click(), {}), kNoVoice);
        EXPECT_EQ(output.CountHeldBytes(), effects);
    }
}

// Streamed, a long sound gives the samples of its whole decoding, read in any pieces: looping, its last
// sample is followed by its first, round after round; played once, silence follows it.
TEST_F(SdlAudioOutputTest, AStreamedSoundPlaysTheSamplesOfItsWholeDecoding) {
    UseDriver("dummy");
    SdlAudioOutput output;
    for (const Sound* sound : LongSounds()) {
        SCOPED_TRACE(sound->name);
        const ChunkPtr whole = DecodeWhole(*sound);
        ASSERT_TRUE(whole);
        const std::string samples(reinterpret_cast<const char*>(whole->abuf), whole->alen);
        for (const bool isLooping : {true, false}) {
            const auto stream = SdlSoundStream::Open(*App::Get<Assets>().LocateSound(*sound), isLooping);
            ASSERT_TRUE(stream);
            EXPECT_EQ(stream->GetDecodedBytes(), samples.size());
            const std::string expected =
                isLooping ? samples + samples + samples.substr(0, 40000) : samples + std::string(40000, '\0');
            std::string played(expected.size(), '\x55');
            const std::size_t pieces[] = {8192, 4, 4100, 65536, 12};
            for (std::size_t at = 0, piece = 0; at < played.size(); at += pieces[piece++ % 5])
                stream->Read(reinterpret_cast<std::uint8_t*>(played.data() + at),
                             std::min(pieces[piece % 5], played.size() - at));
            ASSERT_EQ(played.size(), expected.size());
            const auto differs = std::ranges::mismatch(played, expected).in1 - played.begin();
            EXPECT_EQ(differs, static_cast<std::ptrdiff_t>(played.size()))
                << "looping " << isLooping << ": differs from byte " << differs << " of a sound of "
                << samples.size();
        }
    }
}

/// What the device is given, gathered on its thread.
struct Heard {
    std::mutex mutex;
    std::string bytes;
};

void SDLCALL Listen(void* heard, Uint8* stream, int bytes) {
    auto& into = *static_cast<Heard*>(heard);
    const std::lock_guard lock(into.mutex);
    into.bytes.append(reinterpret_cast<const char*>(stream), static_cast<std::size_t>(bytes));
}

std::size_t LeadingSilence(std::string_view bytes) {
    return std::min(bytes.find_first_not_of('\0'), bytes.size()) / 4 * 4;
}

// Through the mixer at full gain, the device is given a streamed loop's own samples from its first on.
TEST_F(SdlAudioOutputTest, AStreamedLoopReachesTheDeviceAsItsWholeDecoding) {
    UseDriver("dummy");
    SdlAudioOutput output;
    const Sound& loop = *LongSounds().front();
    SCOPED_TRACE(loop.name);
    const ChunkPtr whole = DecodeWhole(loop);
    ASSERT_TRUE(whole);
    const std::string samples(reinterpret_cast<const char*>(whole->abuf), whole->alen);
    Heard heard;
    Mix_SetPostMix(Listen, &heard);
    const VoiceId voice = output.Start(loop, {.isLooping = true});
    ASSERT_NE(voice, kNoVoice);
    const std::size_t wanted = 96u << 10;
    const bool isHeard = AwaitWithoutHanging([&] {
        const std::lock_guard lock(heard.mutex);
        return heard.bytes.size() > LeadingSilence(heard.bytes) + wanted;
    });
    Mix_SetPostMix(nullptr, nullptr);
    output.Stop(voice);
    ASSERT_TRUE(isHeard) << "the loop was not heard";
    // Before the loop starts the device is given silence; the loop may begin with some of its own.
    const std::size_t before = LeadingSilence(heard.bytes) - LeadingSilence(samples);
    EXPECT_TRUE(heard.bytes.substr(before, wanted) == samples.substr(0, wanted));
}

// Only one piece streams at a time: one started over another takes the stream, and nothing is decoded whole
// into a channel's samples.
TEST_F(SdlAudioOutputTest, APieceStartedOverAnotherTakesTheOneStream) {
    UseDriver("dummy");
    SdlAudioOutput output;
    const VoiceId title = output.Start(Find("BGM_TitleTheme"), {.isLooping = true, .priority = 10});
    ASSERT_NE(title, kNoVoice);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    const VoiceId hall = output.Start(Find("BGM_InGame"), {.isLooping = true, .priority = 10});
    ASSERT_NE(hall, kNoVoice);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "the second piece was decoded whole onto a channel";

    // The old voice no longer reaches the stream.
    output.SetGain(title, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    output.Stop(title);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    output.Stop(hall);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Each piece, read from its place in the content's file, is its whole file and no byte beyond it, read in
// any pieces and from any point.
TEST_F(SdlAudioOutputTest, MusicReadFromTheContentFileIsItsOwnBytes) {
    int pieces = 0;
    for (const std::string& name : App::Get<Assets>().GetNames(AssetKind::Sound)) {
        const Sound& sound = *App::Get<Assets>().FindSound(name);
        if (!sound.isCompressed)
            continue;
        ++pieces;
        const std::string bytes = App::Get<Assets>().ReadSound(sound);
        const auto region = App::Get<Assets>().LocateSound(sound);
        ASSERT_TRUE(region) << name;
        RegionPtr ops(OpenFileRegion(*region), SDL_RWclose);
        ASSERT_TRUE(ops) << name;
        EXPECT_EQ(SDL_RWsize(ops.get()), static_cast<Sint64>(bytes.size())) << name;
        EXPECT_TRUE(ReadAll(ops.get(), 4093) == bytes) << name;

        // The tail, asked for with more than is left, ends where the piece does.
        ASSERT_EQ(SDL_RWseek(ops.get(), -10, RW_SEEK_END), static_cast<Sint64>(bytes.size() - 10));
        EXPECT_EQ(ReadAll(ops.get(), 64), bytes.substr(bytes.size() - 10)) << name;
        // A seek back after reading on, and from where it stands.
        ASSERT_EQ(SDL_RWseek(ops.get(), 4, RW_SEEK_SET), 4);
        ASSERT_EQ(SDL_RWseek(ops.get(), 3, RW_SEEK_CUR), 7);
        char four[4] = {};
        ASSERT_EQ(SDL_RWread(ops.get(), four, 2, 2), 2U);
        EXPECT_EQ(std::string(four, 4), bytes.substr(7, 4)) << name;
        EXPECT_LT(SDL_RWseek(ops.get(), 1, RW_SEEK_END), 0) << name;
        EXPECT_LT(SDL_RWseek(ops.get(), -1, RW_SEEK_SET), 0) << name;
    }
    EXPECT_GE(pieces, 2);
}

/// Where in the raw output the first sample above a whisper lies, if any.
std::optional<std::uintmax_t> FirstSoundAt(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::int16_t sample = 0;
    for (std::uintmax_t at = 0; input.read(reinterpret_cast<char*>(&sample), sizeof sample);
         at += sizeof sample) {
        if (std::abs(sample) > 300)
            return at;
    }
    return std::nullopt;
}

// The disk driver mixes a buffer, writes it to a file and waits as long as a real device would take to play
// it. A click started while the device plays is mixed into the next buffer: it is in the output within two
// buffers (93 ms) of what had been written when it started. Counted in the output's bytes, so that however
// slowly the machine runs the device's thread, the line stays where it is.
TEST_F(SdlAudioOutputTest, AClickIsHeardWithinTwoBuffersOfItsStart) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quorin-sound-" + std::to_string(getpid()) + ".raw");
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), /*replace=*/1);
    {
        SdlAudioOutput output;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        // The output's buffer: 2048 frames.
        const std::uintmax_t buffer =
            2048 * static_cast<std::uintmax_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8;
        const auto written = [&file] {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(file, error);
            return error ? 0 : size;
        };
        ASSERT_TRUE(AwaitWithoutHanging([&] { return written() >= 2 * buffer; }))
            << "the device does not play";
        ASSERT_FALSE(FirstSoundAt(file)) << "sound before the click";
        ASSERT_NE(output.Start(Click(), {}), kNoVoice);
        // Read after the start, the count can only be later than the click's start: a slow machine loosens
        // the line, never moves it past a click mixed in time. The file may hold back part of its last
        // buffer, never a whole one.
        const std::uintmax_t buffersBefore = (written() + buffer - 1) / buffer;
        std::optional<std::uintmax_t> heard;
        EXPECT_TRUE(AwaitWithoutHanging([&] { return (heard = FirstSoundAt(file)).has_value(); }))
            << "the click was not heard";
        if (heard)
            EXPECT_LT(*heard, (buffersBefore + 2) * buffer)
                << "heard " << *heard / buffer - buffersBefore << " buffers after its start";
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(file);
}

TEST_F(SdlAudioOutputTest, NoDeviceMeansSilence) {
    UseDriver("none-such");
    SdlAudioOutput output;
    EXPECT_EQ(output.Start(Click(), {}), kNoVoice);
    output.SetPaused(true);
}

} // namespace
} // namespace quorin
