#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace quorin {

/// What a command line says about a run. Whatever is empty keeps its default.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::string language;
    std::string channel;
    /// Of the window, or of a screenshot.
    std::optional<glm::ivec2> size;
};

/// Declares the options that the game and its tools share. `options` must outlive the parsing.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

/// False when the command line asked for help or the version, which has then been printed.
/// Throws, with a message of one line, when it is wrong.
bool ParseCommandLine(CLI::App& parser, int argc, char** argv);

} // namespace quorin
