#include "app/DesktopGame.h"

#include "app/Game.h"
#include "app/options/LaunchOptions.h"
#include "engine/host/FileLog.h"
#include "engine/host/SystemClock.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/Renderer.h"
#include "engine/storage/DataFolder.h"

#include <exception>
#include <memory>
#include <random>
#include <thread>

namespace quorin {

void PlayOnDesktop(const LaunchOptions& options, const DesktopWatch& watch) {
    GameSetup setup = GameSetup::From(options);
    if (setup.dataFolder.empty())
        setup.dataFolder = DefaultDataFolder();
    const auto log = std::make_shared<FileLog>();
    setup.app = {.clock = std::make_shared<SystemClock>(), .log = log, .seed = std::random_device()()};

    Window window(Window::Mode::OnDisplay, options.size);
    // The graphics driver takes longest to start, and needs nothing of the game: it starts beside it.
    std::unique_ptr<Renderer> renderer;
    std::exception_ptr rendererFailure;
    std::jthread opening([&] {
        try {
            renderer = std::make_unique<Renderer>(window.Handle(), /*waitsForDisplay=*/false);
            renderer->HandOver();
        } catch (...) {
            rendererFailure = std::current_exception();
        }
    });
    Game game(setup);
    log->Open(App::Get<DataFolder>().Private() / "game.log");
    DesktopHost host(window);
    game.Start();
    opening.join();
    if (rendererFailure)
        std::rethrow_exception(rendererFailure);
    // Only now: making the renderer may make the window anew.
    window.SetIcon("app_icon");
    host.Run(
        *renderer,
        [&] {
            game.Step();
            if (watch.afterStep)
                watch.afterStep();
        },
        watch.afterDraw);
    game.Quit();
}

} // namespace quorin
