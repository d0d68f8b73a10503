#include "app/DesktopGame.h"

#include "app/Game.h"
#include "app/options/LaunchOptions.h"
#include "app/options/SystemGameLanguage.h"
#include "engine/host/FileLog.h"
#include "engine/host/SystemClock.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/Window.h"
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <random>

namespace quorin {

void PlayOnDesktop(const LaunchOptions& options, const DesktopWatch& watch) {
    GameSetup setup = GameSetup::From(options);
    // Unless told otherwise, the game speaks the system's language, or Chinese when it has not that one.
    setup.systemLanguage = SystemGameLanguage([](const char* name) { return std::getenv(name); });
    if (setup.dataFolder.empty())
        setup.dataFolder = DefaultDataFolder();
    const auto log = std::make_shared<FileLog>();
    setup.app = {.clock = std::make_shared<SystemClock>(), .log = log, .seed = std::random_device()()};

    Window window(Window::Mode::OnDisplay, options.size);
    Game game(setup);
    log->Open(App::Get<DataFolder>().Private() / "game.log");
    DesktopHost host(window);
    game.Start();
    // The icon is decoded once the first scene is on the screen, which it would otherwise hold back: the
    // first picture shown is the backdrop, the second the first scene.
    int shown = 0;
    host.Run(
        [&] {
            game.Step();
            if (watch.afterStep)
                watch.afterStep();
        },
        [&] {
            if (++shown == 2)
                window.SetIcon("app_icon");
            if (watch.afterDraw)
                watch.afterDraw();
        });
    game.Quit();
}

} // namespace quorin
