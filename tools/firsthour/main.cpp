// A newcomer's first hour, played with the real mouse and keyboard in the game's real window.
//
// The game runs as the shipped program runs it, in a window on an X display, on the machine's clock, a frame
// at a time. After each frame the player looks at the screen through the game's own test hooks (where a named
// control or the tutorial's hand is, and whether a click would reach it) and, like a newcomer, acts with
// xdotool: clicks, holds, drags, typing and Esc go through the X server and the window system, as a person's
// would. The game never waits for him: his commands run beside it, one at a time.
//
// He watches the opening story, does whatever the tutorials ask, names the cafe (first with a blank, which is
// refused), serves guests, picks up drops and rubbish, follows the missions to what they want bought, claims
// what popups offer, opens the settings and the menu and closes them with Esc, and at the end leaves through
// the leave popup. A screenshot of the window goes to the shot folder before each tutorial move, at each new
// popup, at each errand and every 20 seconds; every move is a line of the log.
//
// tools/firsthour/walk.sh runs two launches on one data folder, in two languages; see docs/FIRST_HOUR.md.

#include "app/Game.h"
#include "app/options/LaunchOptions.h"
#include "engine/host/FileLog.h"
#include "engine/host/SystemClock.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/Window.h"
#include "engine/storage/DataFolder.h"
#include "firsthour/Newcomer.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace quorin {
namespace {

void Walk(const WalkOptions& options) {
    GameSetup setup = GameSetup::From(options.launch);
    const auto log = std::make_shared<FileLog>();
    setup.app = {.clock = std::make_shared<SystemClock>(), .log = log, .seed = std::random_device()()};
    const glm::ivec2 size = options.launch.size.value_or(glm::ivec2(450, 800));

    Window window(Window::Mode::OnDisplay, size);
    Game game(setup);
    log->Open(App::Get<DataFolder>().Private() / "game.log");
    DesktopHost host(window);
    game.Start();
    Newcomer newcomer(options, static_cast<float>(size.x) / kReferenceSize.x);
    host.Run([&] {
        for (int frame = 0; frame < options.speed; ++frame)
            game.Step();
        newcomer.Look();
    });
    game.Quit();
}

} // namespace
} // namespace quorin

int main(int argc, char** argv) {
    try {
        quorin::WalkOptions options;
        CLI::App parser("A newcomer's first hour by the real mouse, in the game's window on $DISPLAY.",
                        "first_hour");
        quorin::AddLaunchOptions(parser, options.launch);
        parser.add_option("--shots", options.shots, "Where the screenshots and the log of moves go")
            ->required();
        parser.add_option("--minutes", options.minutes, "How long he plays before he leaves");
        parser.add_option("--speed", options.speed, "Frames of the game to each frame of the window")
            ->check(CLI::Range(1, 4));
        parser.add_option("--first-name", options.firstName, "The name that he types first, to be refused");
        parser.add_option("--name", options.name, "The name that he gives the cafe");
        if (!quorin::ParseCommandLine(parser, argc, argv))
            return EXIT_SUCCESS;
        quorin::Walk(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "first_hour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
