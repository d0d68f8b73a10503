/*
 * Declares the launch options on a CLI11 parser and parses the command line into them.
 * AddLaunchOptions binds the options to the caller's LaunchOptions by reference, so that object
 * must outlive the parse that ParseCommandLine runs afterwards.
 */
#include "app/options/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace quorin {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kShortestSide = 180;
    constexpr int kLongestSide = 8192;

    glm::ivec2 size{};
    char separator = 0;
    std::istringstream stream(text);
    // "640x1138" reads as 640, x and 1138 and reaches the end of the text; "640x1138px" stops
    // before "px", so eof() is false and it is refused.
    stream >> size.x >> separator >> size.y;
    if (stream.fail() || !stream.eof() || separator != 'x')
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 640x1138");
    // Width below height bounds the other two sides, so one check against each limit is enough. A
    // square is refused.
    if (size.x < kShortestSide || size.y > kLongestSide || size.x >= size.y)
        throw CLI::ValidationError("--size", "expected a portrait size with sides from 180 to 8192");
    return size;
}

} // namespace

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
    // GameSetup::From takes an empty value as not given, so one typed on purpose would otherwise
    // be ignored without a word.
    const CLI::Validator notEmpty([](const std::string& text) { return text.empty() ? "is empty" : ""; }, "");
    const auto add = [&](const char* name, const char* valueName, auto& target, const char* description) {
        parser.add_option(name, target, description)->type_name(valueName)->check(notEmpty);
    };
    add("--language", "NAME", options.language,
        "The language of the texts: zh, en, de, ru, fr, ja or ko (by default the system's, else zh)");
    add("--channel", "NAME", options.channel, "The store channel to act as");
    add("--data-dir", "FOLDER", options.dataFolder, "Where the saves are kept");
    add("--settings", "FILE", options.settingsFile, "A JSON file that overrides the shipped settings");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The size of the screen")
        ->type_name("WxH");
}

bool ParseCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // Prints the help or version that was asked for. Real parse errors are not caught here and
        // reach the caller.
        parser.exit(request);
        return false;
    }
}

} // namespace quorin
