/*
 * Reads the command line and either packs content folders or reports the texts left to translate.
 * The report form is tried first, and anything that fits neither form prints the usage and fails.
 * Both runs collect faults, print them to stderr and turn them into the exit code.
 */
#include "engine/base/App.h"
#include "pack/Packer.h"
#include "pack/RenderCache.h"
#include "pack/texts/TextsLeft.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

namespace quorin {
namespace {

constexpr const char* kUsage = "Usage: pack --output FOLDER [--cache FOLDER] [--watch FOLDER]... "
                               "[--allow-missing-art] CONTENT_FOLDER...\n"
                               "       pack --texts-left [LANGUAGE_CODE] CONTENT_FOLDER...";

/// What is left to translate, instead of packing.
struct TextsLeftRequest {
    std::vector<std::filesystem::path> roots;
    std::optional<std::string> language;
};

// An option after the first word refuses the whole request. ParseOptions then refuses it too, as
// it does not know --texts-left, and the usage is printed.
std::optional<TextsLeftRequest> ParseTextsLeft(std::span<char*> words) {
    if (words.empty() || std::string_view(words.front()) != "--texts-left")
        return std::nullopt;
    TextsLeftRequest request;
    for (const std::string_view word : words.subspan(1)) {
        if (word.starts_with('-'))
            return std::nullopt;
        // What is on disk tells a language from a folder: in "--texts-left de content", "de" is
        // the language if no folder has that name. Only a word before the first folder can be one,
        // and only once.
        if (request.roots.empty() && !request.language && !std::filesystem::is_directory(word))
            request.language = word;
        else
            request.roots.emplace_back(word);
    }
    return request.roots.empty() ? std::nullopt : std::optional(request);
}

int RunTextsLeft(const TextsLeftRequest& request) {
    Faults faults;
    const std::string report = ReportTextsLeft(request.roots, request.language, faults);
    // The report alone goes to stdout, so it can be redirected without the faults. It is printed
    // even when there are faults and the run fails.
    fmt::print("{}", report);
    for (const std::string& line : faults.GetLines())
        fmt::print(stderr, "{}\n", line);
    return faults.IsEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::optional<PackOptions> ParseOptions(std::span<char*> words) {
    PackOptions options{.cache = RenderCache::GetDefaultFolder()};
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string_view word = words[index];
        // An option that needs a value but comes last matches none of its branches and ends in the
        // final refusal. A value is taken as it stands, even if it starts with a dash.
        const bool hasValue = index + 1 < words.size();
        if (word == "--output" && hasValue)
            options.output = words[++index];
        else if (word == "--cache" && hasValue)
            options.cache = words[++index];
        else if (word == "--watch" && hasValue)
            options.watched.emplace_back(words[++index]);
        else if (word == "--allow-missing-art")
            options.allowMissingArt = true;
        else if (!word.starts_with('-'))
            options.roots.emplace_back(word);
        else
            return std::nullopt;
    }
    // Without an output folder and at least one content folder there are no options, so RunPack
    // can count on both.
    return options.output.empty() || options.roots.empty() ? std::nullopt : std::optional(options);
}

int RunPack(const PackOptions& options) {
    Faults faults;
    // back() needs a non-empty list, which ParseOptions ensures.
    faults.Guard({options.roots.back()}, [&] {
        // Has to live through the whole refresh, because the content checks take their assets and
        // animations from the running App.
        const App app({});
        // The checks take as long as a small pack: content that passed them as it is now is left alone.
        RefreshContent(options, faults, [&] {
            PackContent(options, faults);
            // Faulty packing skips the checks, which would try the game's code on incomplete
            // content.
            if (faults.IsEmpty())
                CheckContent(options, faults);
        });
    });
    for (const std::string& line : faults.GetLines())
        fmt::print(stderr, "{}\n", line);
    return faults.IsEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace quorin

int main(int count, char** words) {
    if (const auto request = quorin::ParseTextsLeft({words + 1, words + count}))
        return quorin::RunTextsLeft(*request);
    if (auto options = quorin::ParseOptions({words + 1, words + count})) {
        std::error_code error;
        // With an error code the call does not throw where /proc cannot be read; the name the
        // program was started by then has to do.
        options->program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            options->program = words[0];
        return quorin::RunPack(*options);
    }
    fmt::print(stderr, "{}\n", quorin::kUsage);
    return EXIT_FAILURE;
}
