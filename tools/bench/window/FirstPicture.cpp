#include "FirstPicture.h"

#include "BareWindow.h"
#include "Processes.h"
#include "app/DesktopGame.h"
#include "app/options/LaunchOptions.h"
#include "bench/window/display/WindowWatch.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/host/Device.h"

#include <SDL.h>

#include <atomic>
#include <iostream>
#include <thread>

namespace quorin::window_bench {

int RunBareFirstPicture(glm::ivec2 size) {
    // The bare window never holds more than its colour: its first picture is all it shows.
    std::thread watch = PrintFirstPictures("Bare", false);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenBareWindow(size, &window);
    // Half a second, by which it has been seen.
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
        DrawBare(renderer);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFramesPerSecond));
    }
    watch.join();
    return EXIT_SUCCESS;
}

int RunGameFirstPicture(glm::ivec2 size, const std::filesystem::path& data) {
    LaunchOptions options{.dataFolder = data, .size = size};
    std::atomic<bool> isSeen = false;
    std::thread watch = PrintFirstPictures("Quorin", true, &isSeen);
    // The window shows its backdrop before the game draws anything, and again as the game's loop begins:
    // the picture after that is the game's first scene. The game plays on until the watch has seen it.
    int shown = 0;
    PlayOnDesktop(options, {.afterDraw = [&] {
                      if (++shown == 2)
                          std::cout << Format("first_scene_ns {}\n", MonotonicNs()) << std::flush;
                      if (isSeen)
                          App::Get<Device>().RequestQuit();
                  }});
    watch.join();
    return EXIT_SUCCESS;
}

} // namespace quorin::window_bench
