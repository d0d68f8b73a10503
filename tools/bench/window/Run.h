#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <vector>

namespace quorin::window_bench {

/// A returning player's cafe, saved in `data`: every decoration at its best, every game, all the staff,
/// regular guests.
void FurnishCafe(const std::filesystem::path& data);

/// The whole run: every subject in turns, each in a process of its own on a copy of one furnished cafe (the
/// wings' on a copy of a game with every wing open), `rounds` times at each size, then `starts` cold starts
/// of the bare window, the game on the cafe and the game on the wings' save in turns. Prints each figure's
/// least, median and most, and a table of the medians, a scene to a row, for each size.
int RunAll(int rounds, int starts, double seconds, const std::vector<glm::ivec2>& sizes, bool hasWings,
           const std::filesystem::path& shots);

} // namespace quorin::window_bench
