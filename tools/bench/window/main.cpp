// What a player pays for the game in a real window: the share of a core, the pictures drawn each second and
// the peak memory, idle on the title, in the furnished hall and in one busy scene of each wing
// (WingScenes.h), beside a bare SDL window and, when it is installed, beside OpenTTD's menu, all in one run
// and in turns; and the time from launch to the first picture with content, each start in a process of its
// own. A benchmark: it judges nothing, and docs/MEASURES.md reads its figures against the targets.
//
// Run.h holds the run, and runs each subject in a process of its own: BareWindow.h the floor, GameWindow.h
// the game, Phases.h the states each is measured in, FirstPicture.h the watch on a window's first pictures.
//
// It needs an X display, for instance: xvfb-run -a -s '-screen 0 1920x1280x24' build/release/window_bench
#include "BareWindow.h"
#include "FirstPicture.h"
#include "GameWindow.h"
#include "Phases.h"
#include "Processes.h"
#include "Run.h"
#include "WingScenes.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorin::window_bench {
namespace {

namespace fs = std::filesystem;

/// Cold starts of each of the bare window, the cafe and the wings' save: with three rounds', a scene's first
/// picture is the median of 23 starts or more, whose ratio to the bare window's spreads a third as far as
/// that of three.
constexpr int kColdStarts = 20;

int Main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    std::vector<glm::ivec2> sizes;
    for (int at = 1; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--decoy")
            return RunDecoy();
        if (option == "--cover")
            return RunCover();
        if (at + 1 >= argc)
            throw std::runtime_error(
                "usage: window_bench [--rounds N] [--starts N] [--seconds S] [--size WxH]... "
                "[--wings yes|no] [--shots FOLDER] [--lead focused|unfocused] "
                "[--threads yes|no]");
        if (option == "--size")
            sizes.push_back(ParseSize(argv[at + 1]));
        options[option] = argv[++at];
    }
    if (sizes.empty())
        sizes = {{1280, 720}, {640, 1136}};
    if (options.contains("--lead"))
        Measuring().lead = options["--lead"];
    if (Measuring().lead != "focused" && Measuring().lead != "unfocused")
        throw std::runtime_error("--lead takes focused or unfocused");
    Measuring().isByThread = options["--threads"] == "yes";
    const double seconds = options.contains("--seconds") ? std::stod(options["--seconds"]) : 5;
    const fs::path data = options["--data"];
    if (options.contains("--subject")) {
        const std::string subject = options["--subject"];
        return subject == "bare" ? RunBare(sizes.front(), seconds)
                                 : RunGame(subject, sizes.front(), data, seconds, options["--shot"]);
    }
    // A furnished cafe left in a folder, to run one subject by hand, under a profiler for instance.
    if (options.contains("--furnish")) {
        FurnishCafe(options["--furnish"]);
        return EXIT_SUCCESS;
    }
    if (options.contains("--furnish-wings")) {
        FurnishWings(options["--furnish-wings"]);
        return EXIT_SUCCESS;
    }
    if (options.contains("--first"))
        return options["--first"] == "bare" ? RunBareFirstPicture(sizes.front())
                                            : RunGameFirstPicture(sizes.front(), data);
    if (!options["--shots"].empty())
        fs::create_directories(options["--shots"]);
    return RunAll(options.contains("--rounds") ? std::stoi(options["--rounds"]) : 3,
                  options.contains("--starts") ? std::stoi(options["--starts"]) : kColdStarts, seconds, sizes,
                  options["--wings"] != "no", options["--shots"]);
}

} // namespace
} // namespace quorin::window_bench

int main(int argc, char** argv) {
    try {
        return quorin::window_bench::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "window_bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
