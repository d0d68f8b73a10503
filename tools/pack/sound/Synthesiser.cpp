/*
 * Turns a recipe into samples by adding each strike of each layer into one growing buffer, then
 * laying echoes over the whole if the recipe asks for a room. For each sample, a strike works out
 * the pitch, the timbre or noise, the filters and the envelope, in that order. One noise
 * generator, started from its default seed, runs on through all the strikes, so the order of noise
 * layers affects the result.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "pack/sound/Recipe.h"

namespace quorin {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// One sine of a timbre.
struct Partial {
    double ratio;
    double strength;
    double damping = 0; ///< How much faster than the note it dies away.
};

// A stride of 2 keeps the odd harmonics only. With a falloff of 1 the strengths run 1, 1/3, 1/5,
// and with 2 they run 1, 1/9, 1/25.
std::vector<Partial> ListHarmonics(int stride, int falloff) {
    constexpr int kHighestHarmonic = 24;
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic <= kHighestHarmonic; harmonic += stride) {
        partials.push_back({static_cast<double>(harmonic), std::pow(harmonic, -falloff)});
    }
    return partials;
}

std::vector<Partial> ListPartials(Wave wave) {
    switch (wave) {
    case Wave::Sine:
        return {{1, 1}};
    case Wave::Triangle:
        return ListHarmonics(2, 2);
    case Wave::Square:
        return ListHarmonics(2, 1);
    case Wave::Saw:
        return ListHarmonics(1, 1);
    case Wave::Bell:
        // Overtones that are not whole multiples sound struck rather than blown or bowed, and the
        // higher ones are damped more, so they go first.
        return {{1, 1}, {2, 0.3, 2}, {2.76, 0.25, 5}, {5.4, 0.1, 12}};
    case Wave::Wood:
        return {{1, 1}, {3.93, 0.35, 14}, {9.5, 0.1, 40}};
    case Wave::Noise:
        break;
    }
    return {};
}

/// Glides are even in pitch, not in hertz.
double Follow(const Glide& glide, double progress) {
    // The glide must not be empty. For {200, 400, 100} at progress 0.75 the position is 1.5,
    // halfway from 400 to 100 in pitch, which gives 400 * 0.25^0.5 = 200 hertz. A single value is
    // held throughout.
    const double position = progress * static_cast<double>(glide.size() - 1);
    const auto from = static_cast<std::size_t>(position);
    const std::size_t to = std::min(from + 1, glide.size() - 1);
    return glide[from] * std::pow(glide[to] / glide[from], position - static_cast<double>(from));
}

// Rises in a straight line, holds, then falls as a cube. With length 1, attack 0.1 and hold 0.3,
// time 0.7 is halfway through the fade and gives 0.5^3 = 0.125. The length must exceed attack and
// hold together, as the fade divides by the rest.
double Envelope(const Layer& layer, double time) {
    if (time < layer.attack) {
        return time / layer.attack;
    }
    const double fading = std::max(time - layer.attack - layer.hold, 0.0);
    return std::pow(1 - fading / (layer.length - layer.attack - layer.hold), 3);
}

/// Summed from sines, leaving out those too high to hear, so that nothing aliases.
double Oscillate(const std::vector<Partial>& partials, double turns, double hertz, double progress) {
    constexpr double kHighestHertz = 16000;
    double sample = 0;
    for (const Partial& partial : partials) {
        // Tested afresh at each sample, so partials drop out as the pitch climbs. A saw at 1000
        // hertz keeps harmonics 1 to 15.
        if (partial.ratio * hertz < kHighestHertz) {
            sample += partial.strength * std::exp(-partial.damping * progress) *
                      std::sin(kTurn * turns * partial.ratio);
        }
    }
    return sample;
}

/// Two gentle poles, which stay stable however fast the cut-off moves.
class Lowpass {
public:
    double Pass(double sample, double cutoff) {
        // Lies between 0 and 1 for any cut-off from 0 up, so a pole moves towards its input but
        // never past it.
        const double pull = 1 - std::exp(-kTurn * cutoff / kSampleRate);
        m_First += pull * (sample - m_First);
        m_Second += pull * (m_First - m_Second);
        return m_Second;
    }

private:
    double m_First = 0;
    double m_Second = 0;
};

void Strike(const Layer& layer, const Glide& pitch, double start, std::minstd_rand& noise, Audio& audio) {
    const std::size_t first = audio.CountSamples(start);
    const std::size_t count = audio.CountSamples(layer.length);
    // The buffer only ever grows, and strikes that overlap are added together.
    audio.samples.resize(std::max(audio.samples.size(), first + count));

    const std::vector<Partial> partials = ListPartials(layer.wave);
    Lowpass lowpass;
    Lowpass belowHighpass;
    double turns = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double progress = time / layer.length;
        double sample = 0;
        if (layer.wave == Wave::Noise) {
            sample = 2 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        } else {
            const double bend = layer.vibratoDepth * std::sin(kTurn * layer.vibratoRate * time);
            const double hertz = Follow(pitch, progress) * std::exp2(bend / 12);
            sample = Oscillate(partials, turns, hertz, progress);
            // The phase is summed step by step, because multiplying the current pitch by the time
            // would go wrong as soon as the pitch moves.
            turns += hertz / kSampleRate;
        }
        if (!layer.lowpass.empty()) {
            sample = lowpass.Pass(sample, Follow(layer.lowpass, progress));
        }
        if (!layer.highpass.empty()) {
            // Taking away what a lowpass lets through leaves the part above the cut-off.
            sample -= belowHighpass.Pass(sample, Follow(layer.highpass, progress));
        }
        audio.samples[first + index] += static_cast<float>(sample * layer.gain * Envelope(layer, time));
    }
}

/// A few decaying echoes whose delays share no factor, so that they blur instead of ringing.
void AddRoom(Audio& audio, double amount) {
    constexpr std::array<std::size_t, 6> kDelays = {1187, 1423, 1621, 1879, 2129, 2467};
    constexpr float kFeedback = 0.68F;
    constexpr double kRingSeconds = 1;
    audio.samples.resize(audio.samples.size() + audio.CountSamples(kRingSeconds));
    // A copy, because the loop below changes the samples while every delay must still read the
    // sound without echoes.
    const std::vector<float> dry = audio.samples;
    for (const std::size_t delay : kDelays) {
        std::vector<float> echo(dry.size());
        for (std::size_t index = delay; index < dry.size(); ++index) {
            // Each trip round the delay keeps 0.68 of the last one: 0.68, then 0.46, then 0.31.
            echo[index] = kFeedback * (dry[index - delay] + echo[index - delay]);
            audio.samples[index] += echo[index] * static_cast<float>(amount / kDelays.size());
        }
    }
}

} // namespace

Audio Synthesise(const Recipe& recipe) {
    Audio audio;
    std::minstd_rand noise; // NOLINT(cert-msc32-c,cert-msc51-cpp): builds must repeat.
    for (const Layer& layer : recipe.layers) {
        double start = layer.at;
        for (const Glide& pitch : layer.strikes) {
            Strike(layer, pitch, start, noise, audio);
            start += layer.step;
        }
    }
    if (recipe.room > 0) {
        AddRoom(audio, recipe.room);
    }
    return audio;
}

} // namespace quorin
