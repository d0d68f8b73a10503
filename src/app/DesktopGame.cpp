#include "app/DesktopGame.h"

#include "app/BesideThread.h"
#include "app/Game.h"
#include "app/options/LaunchOptions.h"
#include "app/options/SystemGameLanguage.h"
#include "engine/host/FileLog.h"
#include "engine/host/SystemClock.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/Window.h"
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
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

    // Opening the window and its drawing takes most of the start, waiting on the display and the driver.
    // Once the display is open, the game is made, opens its log and brings up its first scene meanwhile, on
    // a thread of its own that touches neither; it has ended before anything else runs. Without a display
    // nothing is made, and nothing written.
    std::optional<Window> window;
    std::optional<Game> game;
    {
        BesideThread starting;
        window.emplace(Window::Mode::OnDisplay, options.size, [&] {
            starting.Start([&] {
                game.emplace(setup);
                log->Open(App::Get<DataFolder>().Private() / "game.log");
                DesktopHost::ProvideDesktop();
                game->Start();
            });
        });
        starting.Join();
    }
    DesktopHost host(*window);
    // The icon is decoded once the first scene is on the screen, which it would otherwise hold back: the
    // first picture shown is the backdrop, the second the first scene.
    int shown = 0;
    host.Run(
        [&] {
            game->Step();
            if (watch.afterStep)
                watch.afterStep();
        },
        [&] {
            if (++shown == 2)
                window->SetIcon("app_icon");
            if (watch.afterDraw)
                watch.afterDraw();
        });
    game->Quit();
}

} // namespace quorin
