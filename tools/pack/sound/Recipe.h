#pragma once

#include <optional>
#include <vector>

#include "pack/sound/Audio.h"

namespace YAML {
class Node;
}

namespace quorin {

class YamlFile;

enum class Wave { Sine, Triangle, Square, Saw, Bell, Wood, Noise };

/// Frequencies in hertz, spread evenly over a note and glided between. Empty means none.
using Glide = std::vector<double>;

/// One voice of a recipe. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    /// The pitch of each strike in turn; there is one even for noise.
    std::vector<Glide> strikes;
    double at = 0;
    double step = 0; ///< From one strike to the next.
    double length = 0;
    double attack = 0;
    double hold = 0; ///< At full strength after the attack; the note dies away over the rest.
    double gain = 1;
    double vibratoRate = 0;
    double vibratoDepth = 0; ///< Semitones.
    Glide lowpass;
    Glide highpass;
};

/// A sound effect or an ambience, as a sum of simple voices.
struct Recipe {
    std::vector<Layer> layers;
    /// Decibels above or below the common loudness.
    double level = 0;
    /// How much of a small room is heard, from 0 to 1.
    double room = 0;
    std::optional<double> loopSeconds;
};

Recipe ReadRecipe(const YamlFile& yaml, const YAML::Node& node);

/// In mono. The same recipe always gives the same samples.
Audio Synthesise(const Recipe& recipe);

} // namespace quorin
