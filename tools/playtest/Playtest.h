#pragma once

#include "app/options/LaunchOptions.h"

#include <cstdint>

namespace quorin {

struct PlaytestOptions {
    LaunchOptions launch;
    /// Standard input when empty.
    std::filesystem::path script;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> now;
    bool isRealTime = false;
    bool isVerbose = false;
};

/// Launches the game, plays the script and quits. Throws when any of that fails.
void RunPlaytest(const PlaytestOptions& options);

} // namespace quorin
