#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pack/sound/Audio.h"

namespace quorin {

/// A tune in ABC notation, played on General MIDI instruments.
struct Score {
    std::filesystem::path file;
    std::string abc;
    /// From a line "% loop: N beats" and the tempo. A score without one is a jingle.
    std::optional<double> loopSeconds;
};

Score ReadScore(const std::filesystem::path& file);

/// In stereo, with the ring of the last notes. Throws on wrong notation, such as a short bar.
Audio PlayScore(const Score& score);

} // namespace quorin
