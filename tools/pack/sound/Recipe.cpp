/*
 * Turns the YAML description of a sound into a Recipe made of layers, filling in defaults for what
 * is absent. ReadRecipe reads each layer through ReadLayer, which leaves pitches, times and waves
 * to the small readers above it. Values that make no sense are refused with a ContentError that
 * names their place in the file.
 */
#include "pack/sound/Recipe.h"

#include <cmath>
#include <map>

#include "pack/YamlFile.h"

namespace quorin {

namespace {

/// Hertz, or a note such as A4, C#5 or Bb3.
double ReadFrequency(const YamlFile& yaml, const YAML::Node& node) {
    // Text that is not a number gives 0 here and goes on to be read as a note. Zero and negative
    // numbers do so too and are refused there.
    if (const double hertz = node.as<double>(0); hertz > 0) {
        return hertz;
    }
    const std::string& name = node.Scalar();
    // The position in this string is the number of semitones above C, with spaces standing for the
    // black keys: C is 0, E is 4, F is 5, A is 9.
    const std::size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string_view::npos || (name.size() != 2 && !isAltered) ||
        std::isdigit(name.back()) == 0) {
        throw ContentError(yaml.PlaceOf(node), "'" + name + "' is neither hertz nor a note");
    }
    const int alteration = name[1] == '#' ? 1 : -static_cast<int>(isAltered);
    // Counts semitones from A4, which is 440 Hz. C#5 gives 0 - 9 + 1 + 12 = 4, about 554 Hz; Bb3
    // gives 11 - 9 - 1 - 12 = -11, about 233 Hz.
    const int aboveA4 = static_cast<int>(letter) - 9 + alteration + 12 * (name.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

Glide ReadGlide(const YamlFile& yaml, const YAML::Node& node) {
    Glide glide;
    for (const YAML::Node& point : YamlFile::ReadList<YAML::Node>(node)) {
        glide.push_back(ReadFrequency(yaml, point));
    }
    return glide;
}

// Only an absent value gets the default; one that is present but not a number makes yaml-cpp
// throw.
double ReadNumber(const YAML::Node& node, double whenAbsent) {
    return node ? node.as<double>() : whenAbsent;
}

double ReadSeconds(const YamlFile& yaml, const YAML::Node& node, double whenAbsent) {
    constexpr double kLongest = 120;
    const double seconds = ReadNumber(node, whenAbsent);
    if (seconds < 0 || seconds > kLongest) {
        throw ContentError(yaml.PlaceOf(node), "expected 0 to 120 seconds");
    }
    return seconds;
}

Wave ReadWave(const YamlFile& yaml, const YAML::Node& layer) {
    static const std::map<std::string, Wave> kWaves = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
        {"bell", Wave::Bell}, {"wood", Wave::Wood},         {"noise", Wave::Noise}};
    // A layer that names no wave is a sine.
    const auto name = layer["wave"].as<std::string>("sine");
    if (!kWaves.contains(name)) {
        throw ContentError(yaml.PlaceOf(layer), "unknown wave '" + name + "'");
    }
    return kWaves.at(name);
}

std::vector<Glide> ReadStrikes(const YamlFile& yaml, const YAML::Node& layer) {
    std::vector<Glide> round;
    for (const YAML::Node& note : YamlFile::ReadList<YAML::Node>(layer["notes"])) {
        round.push_back(ReadGlide(yaml, note));
    }
    // Without notes the pitch makes up the round, so there is one strike per round even for noise
    // that has neither.
    if (round.empty()) {
        round.push_back(ReadGlide(yaml, layer["pitch"]));
    }
    std::vector<Glide> strikes;
    // Repeats the whole round, not each note: A4 and C5 with 2 times become A4, C5, A4, C5. A
    // fraction rounds up, so 2.5 gives three rounds, and 0 gives none.
    for (double left = ReadNumber(layer["times"], 1); left > 0; --left) {
        strikes.insert(strikes.end(), round.begin(), round.end());
    }
    return strikes;
}

Layer ReadLayer(const YamlFile& yaml, const YAML::Node& node) {
    yaml.ExpectKeys(node, {"wave", "pitch", "notes", "times", "at", "step", "length", "attack", "hold",
                           "gain", "vibrato", "lowpass", "highpass"});
    std::vector<double> vibrato = YamlFile::ReadList<double>(node["vibrato"]);
    // Makes sure that rate and depth can both be read below: missing values become 0 and further
    // ones are cut off.
    vibrato.resize(2);
    Layer layer{.wave = ReadWave(yaml, node),
                .strikes = ReadStrikes(yaml, node),
                .at = ReadSeconds(yaml, node["at"], 0),
                .step = ReadSeconds(yaml, node["step"], 0),
                .length = ReadSeconds(yaml, node["length"], 0.2),
                .attack = ReadSeconds(yaml, node["attack"], 0.003),
                .hold = ReadSeconds(yaml, node["hold"], 0),
                .gain = ReadNumber(node["gain"], 1),
                .vibratoRate = vibrato[0],
                .vibratoDepth = vibrato[1],
                .lowpass = ReadGlide(yaml, node["lowpass"]),
                .highpass = ReadGlide(yaml, node["highpass"])};
    // Noise is the one wave that can do without a pitch.
    if (layer.wave != Wave::Noise && !node["pitch"] && !node["notes"]) {
        throw ContentError(yaml.PlaceOf(node), "the layer needs 'pitch' or 'notes'");
    }
    // Some of the length has to remain after attack and hold. With the default length of 0.2 and
    // attack of 0.003, a hold of 0.2 is refused, and so is any layer of length 0.
    if (layer.attack + layer.hold >= layer.length) {
        throw ContentError(yaml.PlaceOf(node), "'attack' and 'hold' leave none of 'length' to die away in");
    }
    return layer;
}

} // namespace

Recipe ReadRecipe(const YamlFile& yaml, const YAML::Node& node) {
    yaml.ExpectKeys(node, {"layers", "level", "room", "loop"});
    Recipe recipe;
    recipe.level = ReadNumber(node["level"], 0);
    recipe.room = ReadNumber(node["room"], 0);
    // A loop shorter than one sample counts as no loop and leaves loopSeconds at its default.
    // FoldIntoLoop could not work with such a length, since it divides by the number of samples.
    if (const double seconds = ReadSeconds(yaml, node["loop"], 0); seconds * kSampleRate >= 1) {
        recipe.loopSeconds = seconds;
    }
    for (const YAML::Node& layer : node["layers"]) {
        recipe.layers.push_back(ReadLayer(yaml, layer));
    }
    return recipe;
}

} // namespace quorin
