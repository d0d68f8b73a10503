#pragma once

#include <glm/vec2.hpp>

#include <filesystem>

namespace quorin::window_bench {

/// A bare window and the game, each started to its first pictures and ended, one start to a process.
int RunBareFirstPicture(glm::ivec2 size);
int RunGameFirstPicture(glm::ivec2 size, const std::filesystem::path& data);

} // namespace quorin::window_bench
