#include "Run.h"

#include "Phases.h"
#include "Processes.h"
#include "WingScenes.h"
#include "bench/PeakMemory.h"
#include "bench/window/display/WindowWatch.h"
#include "engine/base/Format.h"
#include "playtest/EnterGame.h"
#include "playtest/GameDriver.h"
#include "playtest/Script.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorin::window_bench {

namespace fs = std::filesystem;

/// A returning player's cafe: every decoration at its best, every game, all the staff, regular guests.
void FurnishCafe(const fs::path& data) {
    GameDriver game;
    game.Options().game.dataFolder = data;
    game.Options().now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    game.Launch();
    EnterGame(game);
    BuyEverything(game);
    PlayLine(game, "dismiss");
    game.Wait(60);
    game.Quit();
}

namespace {

constexpr double kPeerStartSeconds = 6;
constexpr double kBetweenStarts = 0.5;
/// The size of the cold starts: a phone's screen, the game's reference.
constexpr glm::ivec2 kColdSize{640, 1136};

using Figures = std::map<std::string, std::vector<double>>;

/// Runs one subject in a process of its own and files what it prints under "subject_phase_figure@size".
void MeasureSubject(const std::string& subject, glm::ivec2 size, const fs::path& cafe, double seconds,
                    const fs::path& shots, Figures& figures) {
    const fs::path data = fs::path(cafe).concat("-run");
    fs::remove_all(data);
    fs::copy(cafe, data, fs::copy_options::recursive);
    FILE* output = nullptr;
    std::vector<std::string> arguments = {
        SelfProgram(),           "--subject", subject,      "--size", SizeText(size), "--seconds",
        std::to_string(seconds), "--data",    data.string()};
    if (!shots.empty())
        arguments.insert(arguments.end(),
                         {"--shot", (shots / Format("{}-{}.png", subject, SizeText(size))).string()});
    arguments.insert(arguments.end(),
                     {"--lead", Measuring().lead, "--threads", Measuring().isByThread ? "yes" : "no"});
    const std::int64_t start = MonotonicNs();
    const pid_t process = Spawn(arguments, &output);
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        std::int64_t at = 0;
        if (std::sscanf(line, "first_content_ns %ld", &at) == 1 ||
            (subject == "bare" && std::sscanf(line, "first_picture_ns %ld", &at) == 1)) {
            figures[Format("{}_first_content_ms@{}", subject, SizeText(size))].push_back(
                static_cast<double>(at - start) / 1e6);
            continue;
        }
        char phase[64];
        char first[64];
        char second[64];
        double a = 0;
        double b = 0;
        const int read = std::sscanf(line, "%63s %63s %lf %63s %lf", phase, first, &a, second, &b);
        const std::string prefix = subject + "_" + phase + "_";
        if (read >= 3)
            figures[prefix + first + "@" + SizeText(size)].push_back(a);
        if (read == 5)
            figures[prefix + second + "@" + SizeText(size)].push_back(b);
    }
    std::fclose(output);
    waitpid(process, nullptr, 0);
    fs::remove_all(data);
}

/// OpenTTD's own main menu, with its title game running behind it, measured from outside.
void MeasurePeer(const std::string& peer, glm::ivec2 size, double seconds, Figures& figures) {
    const std::int64_t launched = MonotonicNs();
    const pid_t process = Spawn({peer, "-r", SizeText(size), "-s", "null", "-m", "null"});
    // Its window is named after it and its version.
    const FirstPictures seen = WatchFirstPictures("OpenTTD", true);
    if (seen.content)
        figures["openttd_first_content_ms@" + SizeText(size)].push_back(
            static_cast<double>(seen.content - launched) / 1e6);
    if (!seen.window) {
        std::cerr << "window_bench: " << peer << "'s window did not show\n";
        Stop(process);
        return;
    }
    Sleep(kPeerStartSeconds);
    // In the states the game is measured in, each after it has settled, from outside.
    for (const Phase& phase : Phases(seen.window)) {
        phase.enter();
        Sleep(kSettleSeconds);
        const double cpuBefore = CpuSecondsOf(process);
        const auto start = Stopwatch::now();
        Sleep(seconds);
        const double elapsed = std::chrono::duration<double>(Stopwatch::now() - start).count();
        figures[Format("openttd_{}_cpu_pct@{}", phase.name, SizeText(size))].push_back(
            100 * (CpuSecondsOf(process) - cpuBefore) / elapsed);
        phase.leave();
    }
    figures["openttd_all_peak_mib@" + SizeText(size)].push_back(PeakMemoryMib(std::to_string(process)));
    Stop(process);
}

struct StartMs {
    std::optional<double> picture;
    std::optional<double> content;
    std::optional<double> scene;
};

/// From launch to the first picture, to the first with content and to the first scene's first draw, in ms,
/// each unset when it was not seen; the bare window's content and scene are its picture.
StartMs FirstPictureMs(const std::string& subject, const fs::path& cafe) {
    const fs::path data = fs::path(cafe).concat("-run");
    fs::remove_all(data);
    fs::copy(cafe, data, fs::copy_options::recursive);
    // The display and the system finish with the last start's process and window first.
    Sleep(kBetweenStarts);
    FILE* output = nullptr;
    const std::int64_t start = MonotonicNs();
    const pid_t process = Spawn(
        {SelfProgram(), "--first", subject, "--size", SizeText(kColdSize), "--data", data.string()}, &output);
    std::int64_t shown = 0;
    std::int64_t content = 0;
    std::int64_t scene = 0;
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        std::sscanf(line, "first_picture_ns %ld", &shown);
        std::sscanf(line, "first_content_ns %ld", &content);
        std::sscanf(line, "first_scene_ns %ld", &scene);
    }
    std::fclose(output);
    waitpid(process, nullptr, 0);
    fs::remove_all(data);
    const auto since = [&](std::int64_t at) -> std::optional<double> {
        if (!at)
            return std::nullopt;
        return static_cast<double>(at - start) / 1e6;
    };
    if (subject == "bare")
        return {since(shown), since(shown), since(shown)};
    return {since(shown), since(content), since(scene)};
}

/// Debian installs it among the games, which are not always on the path.
std::string FindPeer() {
    for (const char* place : {"/usr/games/openttd", "/usr/local/games/openttd"})
        if (fs::exists(place))
            return place;
    return Shell("command -v openttd >/dev/null") == 0 ? "openttd" : "";
}

/// The middle value, or the mean of the two middle values of an even count.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void PrintFigures(const Figures& figures) {
    std::cout << "figure min median max\n";
    for (const auto& [name, values] : figures)
        std::cout << Format("{} {:.2f} {:.2f} {:.2f}\n", name, std::ranges::min(values), Median(values),
                            std::ranges::max(values));
}

/// The medians of one size as a table, a scene to a row beside the bare window and the peer.
void PrintScenes(const Figures& figures, glm::ivec2 size, bool hasWings) {
    const auto find = [&](const std::string& subject, std::string_view figure) -> const std::vector<double>* {
        const auto found = figures.find(Format("{}_{}@{}", subject, figure, SizeText(size)));
        return found == figures.end() || found->second.empty() ? nullptr : &found->second;
    };
    const auto median = [&](const std::string& subject, std::string_view figure) -> std::string {
        const std::vector<double>* values = find(subject, figure);
        return values ? Format("{:.1f}", Median(*values)) : "-";
    };
    const std::vector<double>* bare = find("bare", "first_content_ms");
    const auto overBare = [&](const std::string& subject) -> std::string {
        const std::vector<double>* values = find(subject, "first_content_ms");
        return values && bare && subject != "bare" ? Format("{:.2f}", Median(*values) / Median(*bare)) : "";
    };
    std::cout << Format("\nat {}, medians: first picture with content in ms from launch (n starts), over the "
                        "bare window's, % of a core, peak MiB\n",
                        SizeText(size));
    std::cout << Format("{:<10} {:>8} {:>4} {:>6} {:>8} {:>9} {:>8} {:>9} {:>8}\n", "scene", "content", "n",
                        "x bare", "focused", "unfocused", "covered", "minimised", "peak");
    std::vector<std::string> subjects = {"bare", "openttd", "title", "hall"};
    if (hasWings)
        for (const std::string_view wing : WingSubjects())
            subjects.emplace_back(wing);
    for (const std::string& subject : subjects) {
        const std::vector<double>* starts = find(subject, "first_content_ms");
        std::cout << Format("{:<10} {:>8} {:>4} {:>6} {:>8} {:>9} {:>8} {:>9} {:>8}\n", subject,
                            median(subject, "first_content_ms"), starts ? starts->size() : 0,
                            overBare(subject), median(subject, "focused_cpu_pct"),
                            median(subject, "unfocused_cpu_pct"), median(subject, "covered_cpu_pct"),
                            median(subject, "minimised_cpu_pct"), median(subject, "all_peak_mib"));
    }
}

} // namespace

int RunAll(int rounds, int starts, double seconds, const std::vector<glm::ivec2>& sizes, bool hasWings,
           const fs::path& shots) {
    const fs::path cafe = fs::temp_directory_path() / Format("window_bench_{}", getpid());
    FurnishCafe(cafe);
    const fs::path wings = fs::path(cafe).concat("-wings");
    if (hasWings)
        FurnishWings(wings);
    Figures figures;
    const std::string peer = FindPeer();
    for (int round = 0; round < rounds; ++round)
        for (const glm::ivec2 size : sizes) {
            for (const char* subject : {"bare", "title", "hall"})
                MeasureSubject(subject, size, cafe, seconds, shots, figures);
            for (const std::string_view subject :
                 hasWings ? WingSubjects() : std::span<const std::string_view>())
                MeasureSubject(std::string(subject), size, wings, seconds, shots, figures);
            if (!peer.empty())
                MeasurePeer(peer, size, seconds, figures);
            std::cerr << Format("round {} at {} done\n", round + 1, SizeText(size));
        }
    // Cold starts, each in a process of its own, in turns: the bare window, then the game on the cafe and the
    // game on the wings' save. Every scene starts at the title, so up to the logo a scene is its save's
    // start: these starts join each scene's own at the cold starts' size, where a few rounds would give too
    // few to read a ratio of 1.2 from.
    const std::string coldSize = SizeText(kColdSize);
    std::map<std::string, int> unseen;
    for (int start = 0; start < starts; ++start) {
        const StartMs bare = FirstPictureMs("bare", cafe);
        // The two saves take turns at coming straight after the bare window, so that what a start leaves
        // behind for the next falls on both alike.
        StartMs wing;
        if (hasWings && start % 2 == 1)
            wing = FirstPictureMs("game", wings);
        const StartMs game = FirstPictureMs("game", cafe);
        if (hasWings && start % 2 == 0)
            wing = FirstPictureMs("game", wings);
        const auto file = [&](const std::string& name, const std::optional<double>& ms) {
            if (ms)
                figures[name].push_back(*ms);
            else
                ++unseen[name];
        };
        file("bare_first_picture_ms", bare.picture);
        file("bare_first_content_ms@" + coldSize, bare.picture);
        file("game_first_picture_ms", game.picture);
        file("game_first_content_ms", game.content);
        file("game_first_scene_ms", game.scene);
        for (const char* subject : {"title", "hall"})
            file(Format("{}_first_content_ms@{}", subject, coldSize), game.content);
        if (bare.picture && game.picture)
            figures["first_picture_ratio"].push_back(*game.picture / *bare.picture);
        if (bare.picture && game.content)
            figures["first_content_ratio"].push_back(*game.content / *bare.picture);
        if (!hasWings)
            continue;
        file("wings_first_content_ms", wing.content);
        for (const std::string_view subject : WingSubjects())
            file(Format("{}_first_content_ms@{}", subject, coldSize), wing.content);
        if (bare.picture && wing.content)
            figures["wings_first_content_ratio"].push_back(*wing.content / *bare.picture);
    }
    // A start that was not seen is no figure: it is told, and the run counts as failed.
    for (const auto& [name, count] : unseen)
        std::cerr << Format("window_bench: {} of {} cold starts showed nothing for {}\n", count, starts,
                            name);
    fs::remove_all(cafe);
    fs::remove_all(wings);
    PrintFigures(figures);
    for (const glm::ivec2 size : sizes)
        PrintScenes(figures, size, hasWings);
    return unseen.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace quorin::window_bench
