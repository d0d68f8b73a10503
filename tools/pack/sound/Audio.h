#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorin {

inline constexpr int kSampleRate = 44100;

/// Sound being made: interleaved samples, where 1 is full scale.
struct Audio {
    int channels = 1;
    std::vector<float> samples;

    /// The number of samples that last that long, over all channels.
    std::size_t CountSamples(double seconds) const;
    float GetSeconds() const;
};

/// Cuts to `seconds` and lays what rang on beyond that over the start, as the next round would.
void FoldIntoLoop(Audio& audio, double seconds);

/// Drops the inaudible end and fades the rest out, so that it stops without a click.
void TrimTail(Audio& audio);

/// Scales so that the loudest stretch of `windowSeconds` has that RMS level, in decibels below full
/// scale, or as near to it as the peaks allow without clipping. Throws on silence.
void SetLoudness(Audio& audio, double decibels, double windowSeconds);

std::string EncodeWav(const Audio& audio);
/// Lossless, and several times cheaper to decode than a lossy codec, which matters for music that
/// plays for hours, also behind other windows; it costs three times the bytes of Vorbis.
std::string EncodeFlac(const Audio& audio);

} // namespace quorin
