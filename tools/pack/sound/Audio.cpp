/*
 * Shapes finished samples and encodes them: folding a loop, trimming the tail, setting the
 * loudness, and writing WAV or FLAC. The shaping functions change the audio in place, and FLAC is
 * made by running sox on the WAV form. Samples of all channels lie in one list, so lengths are
 * counted in whole frames to keep the channels in step.
 */
#include "pack/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/assets/ByteStream.h"
#include "pack/PackFiles.h"
#include "pack/sound/RunProgram.h"

namespace quorin {

namespace {

/// About -2 dB: room for what resampling adds.
constexpr double kHighestPeak = 0.8;

float FindPeak(const Audio& audio) {
    float peak = 0;
    for (const float sample : audio.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Keeps a running sum of squares, adding the sample that enters the window and taking off the one
// that leaves. With samples 1, 0, 1, 1 and a window of 2 the sums are 1, 1, 1, 2, so the result is
// 1. A sound shorter than the window is measured as if silence filled the rest.
double FindLoudestRms(const Audio& audio, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < audio.samples.size(); ++index) {
        const double entering = audio.samples[index];
        const double leaving = index >= window ? audio.samples[index - window] : 0;
        energy += entering * entering - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

} // namespace

std::size_t Audio::CountSamples(double seconds) const {
    // Rounds before multiplying by the channels, so the count never splits a frame: 0.01 seconds
    // of stereo are 441 frames, or 882 samples.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate) * channels);
}

float Audio::GetSeconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate * channels);
}

void FoldIntoLoop(Audio& audio, double seconds) {
    const std::size_t length = audio.CountSamples(seconds);
    // A long tail wraps around more than once: with a length of 4, samples 4 and 8 both land on
    // sample 0. The length must be at least one sample, as it is the divisor. A sound shorter than
    // the loop is filled up with silence by the resize.
    for (std::size_t index = length; index < audio.samples.size(); ++index) {
        audio.samples[index % length] += audio.samples[index];
    }
    audio.samples.resize(length);
}

void TrimTail(Audio& audio) {
    constexpr float kInaudible = 0.003F;
    constexpr double kFadeSeconds = 0.01;
    const float threshold = FindPeak(audio) * kInaudible;
    std::vector<float>& samples = audio.samples;
    // Also drops samples until the last frame is whole, since a lone loud sample in one channel
    // would otherwise leave the channels out of step.
    while (!samples.empty() && (std::abs(samples.back()) < threshold ||
                                samples.size() % static_cast<std::size_t>(audio.channels) != 0)) {
        samples.pop_back();
    }
    const std::size_t fade = std::min(audio.CountSamples(kFadeSeconds), samples.size());
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        // The very last sample is multiplied by 0, and the factor rises towards 1 going back.
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
}

void SetLoudness(Audio& audio, double decibels, double windowSeconds) {
    const double rms = FindLoudestRms(audio, audio.CountSamples(windowSeconds));
    // Catches zero as well as NaN, either of which would spoil the gain below. Past this point the
    // peak is above zero too.
    if (!std::isnormal(rms)) {
        throw std::runtime_error("the sound is silent");
    }
    // The smaller gain wins. For -14 dB with an RMS of 0.1 and a peak of 0.5, the level asks for
    // about 2.0 but the peak allows 1.6, so the sound ends up quieter than asked.
    const double gain = std::min(std::pow(10, decibels / 20) / rms, kHighestPeak / FindPeak(audio));
    for (float& sample : audio.samples) {
        sample *= static_cast<float>(gain);
    }
}

std::string EncodeWav(const Audio& audio) {
    constexpr int kSampleSize = sizeof(std::int16_t);
    constexpr std::uint16_t kPlainSamples = 1;
    ByteWriter format;
    format.Write(kPlainSamples);
    format.Write(static_cast<std::uint16_t>(audio.channels));
    format.Write<std::int32_t>(kSampleRate);
    format.Write<std::int32_t>(kSampleRate * audio.channels * kSampleSize);
    format.Write(static_cast<std::uint16_t>(audio.channels * kSampleSize));
    format.Write<std::uint16_t>(kSampleSize * 8);

    ByteWriter data;
    for (const float sample : audio.samples) {
        // Clamping comes first because a value outside 16 bits would wrap around to a loud click.
        data.Write(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX)));
    }

    // A RIFF chunk is a tag, the length of its body and the body. The outer chunk encloses the
    // others, so it is put together last.
    const auto chunk = [](const std::string& tag, const std::string& body) {
        ByteWriter sized;
        sized.WriteText(body);
        return tag + sized.GetBytes();
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format.GetBytes()) + chunk("data", data.GetBytes()));
}

std::string EncodeFlac(const Audio& audio) {
    const ScratchFolder scratch;
    ReplaceFile(scratch / "in.wav", EncodeWav(audio));
    // With -R sox uses the same random numbers on each run, so equal input gives equal output.
    RunProgram({"sox", "-R", scratch / "in.wav", "--compression", "8", scratch / "out.flac"});
    return ReadWholeFile(scratch / "out.flac");
}

} // namespace quorin
