#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>

namespace quorin::window_bench {

/// The game, started as the shipped program starts it, walked to `subject` (the title, the hall or a wing's
/// scene) and measured there in the states of Phases(), with a picture of it taken first into `shot` if one
/// is named. Prints its first pictures as FirstPicture.h's watch sees them.
int RunGame(const std::string& subject, glm::ivec2 size, const std::filesystem::path& data, double seconds,
            const std::filesystem::path& shot);

} // namespace quorin::window_bench
