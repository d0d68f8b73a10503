#include "engine/assets/Assets.h"
#include "engine/host/Files.h"
#include "pack/PackFiles.h"
#include "pack/sound/RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace quorin {
namespace {

/// A packed sound as the player hears it: mono or interleaved samples, where 1 is full scale.
struct Heard {
    std::string name;
    bool isLoop = false;
    int channels = 1;
    std::vector<float> samples;
};

/// Reads the 16-bit WAV that pack writes, or that sox makes of the music.
std::vector<float> ReadWav(const std::string& bytes, int& channels) {
    const auto read16 = [&](std::size_t at) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    const auto read32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    std::vector<float> samples;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(read32(at + 4), bytes.size() - at - 8);
        if (tag == "fmt ")
            channels = read16(at + 10);
        if (tag == "data")
            for (std::size_t sample = 0; sample + 1 < size; sample += 2)
                samples.push_back(static_cast<float>(read16(at + 8 + sample)) / INT16_MAX);
        at += 8 + size + size % 2;
    }
    return samples;
}

std::vector<Heard> ReadPackedSounds() {
    Assets assets;
    assets.Open(ProgramFolder() / "data");
    std::vector<Heard> sounds;
    for (const std::string& name : assets.GetNames(AssetKind::Sound)) {
        const Sound& sound = *assets.FindSound(name);
        std::string bytes = assets.ReadSound(sound);
        if (sound.isCompressed) {
            const ScratchFolder scratch;
            ReplaceFile(scratch / "in.flac", bytes);
            RunProgram({"sox", scratch / "in.flac", "-b", "16", scratch / "out.wav"});
            bytes = ReadWholeFile(scratch / "out.wav");
        }
        Heard heard{.name = name, .isLoop = sound.isCompressed || sound.seconds > 5};
        heard.samples = ReadWav(bytes, heard.channels);
        sounds.push_back(std::move(heard));
    }
    return sounds;
}

double Decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

double PeakDecibels(const Heard& sound) {
    float peak = 0;
    for (const float sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    return Decibels(peak);
}

/// The RMS level of the loudest stretch: a tenth of a second for an effect, three for a loop.
double LoudnessDecibels(const Heard& sound) {
    const double seconds = sound.isLoop ? 3 : 0.1;
    const std::size_t window =
        std::min(sound.samples.size(), static_cast<std::size_t>(seconds * 44100) * sound.channels);
    double sum = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < sound.samples.size(); ++index) {
        sum += static_cast<double>(sound.samples[index]) * sound.samples[index];
        if (index >= window)
            sum -= static_cast<double>(sound.samples[index - window]) * sound.samples[index - window];
        if (index + 1 >= window)
            loudest = std::max(loudest, sum);
    }
    return Decibels(
        std::sqrt(std::max(loudest, 0.0) / static_cast<double>(std::max<std::size_t>(window, 1))));
}

/// How far apart two sounds are: the RMS of their difference against that of the first, over the
/// shorter one. Near 0 means that one stands in for the other.
double Difference(const Heard& first, const Heard& second) {
    const std::size_t length = std::min(first.samples.size(), second.samples.size());
    double apart = 0;
    double level = 0;
    for (std::size_t index = 0; index < length; ++index) {
        const double delta = first.samples[index] - second.samples[index];
        apart += delta * delta;
        level += static_cast<double>(first.samples[index]) * first.samples[index];
    }
    return level > 0 ? std::sqrt(apart / level) : 0;
}

const std::vector<Heard>& PackedSounds() {
    static const std::vector<Heard> sounds = ReadPackedSounds();
    return sounds;
}

TEST(PackedSoundsTest, NoneClipsAndEachIsAsLoudAsItsKind) {
    constexpr double kHighestPeak = -1;
    // pack aims effects at -17 dB and loops at -24, each give or take its own level, which keeps
    // within 12 dB. Farther off, a peak held the sound down or a recipe overshot.
    const std::map<bool, double> aims{{false, -17}, {true, -24}};
    constexpr double kBelow = 13;
    constexpr double kAbove = 2;

    ASSERT_GE(PackedSounds().size(), 20U);
    for (const Heard& sound : PackedSounds()) {
        SCOPED_TRACE(sound.name);
        ASSERT_FALSE(sound.samples.empty());
        EXPECT_LE(PeakDecibels(sound), kHighestPeak);
        const double loudness = LoudnessDecibels(sound);
        EXPECT_GE(loudness, aims.at(sound.isLoop) - kBelow);
        EXPECT_LE(loudness, aims.at(sound.isLoop) + kAbove);
    }
}

TEST(PackedSoundsTest, NoTwoSoundAlike) {
    constexpr double kLeastDifference = 0.2;
    const std::vector<Heard>& sounds = PackedSounds();
    for (std::size_t first = 0; first < sounds.size(); ++first)
        for (std::size_t second = first + 1; second < sounds.size(); ++second)
            if (sounds[first].channels == sounds[second].channels)
                EXPECT_GT(Difference(sounds[first], sounds[second]), kLeastDifference)
                    << sounds[first].name << " and " << sounds[second].name;
}

} // namespace
} // namespace quorin
