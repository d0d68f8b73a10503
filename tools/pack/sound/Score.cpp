/*
 * Reads a tune and works out its loop length from the text, then plays it through two outside
 * programs: one turns the notation into MIDI, the other turns the MIDI into raw float samples. The
 * two steps meet only through files in a scratch folder. The length of what was played is then
 * checked against the loop length.
 */
#include "pack/sound/Score.h"

#include <cstring>
#include <regex>

#include "pack/Faults.h"
#include "pack/PackFiles.h"
#include "pack/sound/RunProgram.h"

namespace quorin {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The newline put before the label means that it counts only at the start of a line, and never on
// the first line of the text.
std::optional<double> FindNumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find("\n" + label);
    return at == std::string::npos ? std::nullopt
                                   : std::optional(std::stod(text.substr(at + 1 + label.size())));
}

/// The converter ends well whatever it thinks of the tune, so its complaints are read.
void ConvertToMidi(const Score& score, const std::filesystem::path& midi) {
    const std::string printed = RunProgram({"abc2midi", score.file, "-o", midi});
    const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    // Only the first complaint is reported, at the line of the tune that it names.
    if (std::smatch found; std::regex_search(printed, found, complaint)) {
        throw ContentError({score.file, std::stoi(found[1])}, found[2]);
    }
}

} // namespace

Score ReadScore(const std::filesystem::path& file) {
    Score score{file, ReadWholeFile(file), std::nullopt};
    if (const auto beats = FindNumberAfter(score.abc, "% loop:")) {
        const double beatsPerMinute = FindNumberAfter(score.abc, "Q:1/4=").value_or(0);
        // A missing tempo was read as 0 and fails here too, so the division below never meets a
        // zero.
        if (*beats < 1 || beatsPerMinute < 1) {
            throw ContentError({file}, "a loop needs a number of beats and a tempo line 'Q:1/4=N'");
        }
        // For example, 32 beats at 120 a minute last 32 * 60 / 120 = 16 seconds.
        score.loopSeconds = *beats * 60 / beatsPerMinute;
    }
    return score;
}

Audio PlayScore(const Score& score) {
    const ScratchFolder scratch;
    ConvertToMidi(score, scratch / "tune.mid");
    RunProgram({"fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--chorus=0",
                "--sample-rate=" + std::to_string(kSampleRate), "--audio-file-type=raw",
                "--audio-file-format=float", "--fast-render", scratch / "tune.raw", kSoundFont,
                scratch / "tune.mid"});

    const std::string raw = ReadWholeFile(scratch / "tune.raw");
    Audio audio{.channels = 2, .samples = std::vector<float>(raw.size() / sizeof(float))};
    std::memcpy(audio.samples.data(), raw.data(), audio.samples.size() * sizeof(float));
    TrimTail(audio);

    // A miscounted loop would have a hole, or play its end over its beginning.
    constexpr double kLongestRest = 1;
    constexpr double kLongestRing = 4;
    // A loop of 16 seconds may thus play for 15 to 20.
    if (score.loopSeconds && (audio.GetSeconds() < *score.loopSeconds - kLongestRest ||
                              audio.GetSeconds() > *score.loopSeconds + kLongestRing)) {
        throw ContentError({score.file}, "the tune is not as long as its '% loop:' line says");
    }
    return audio;
}

} // namespace quorin
