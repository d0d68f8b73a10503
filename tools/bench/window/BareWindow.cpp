/*
 * Opens an SDL window and redraws it in one colour at a fixed pace on the calling thread, while a
 * second thread measures it and a third watches for its first pictures. The drawing loop and the
 * measuring thread share the draw count. The loop runs until an SDL_QUIT event arrives, which
 * MeasurePhases pushes once it has printed its results.
 */
#include "BareWindow.h"

#include "Phases.h"
#include "Processes.h"
#include "bench/window/display/WindowWatch.h"

#include <SDL.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace quorin::window_bench {

SDL_Renderer* OpenBareWindow(glm::ivec2 size, SDL_Window** window) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    *window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // With no window the renderer stays null, so the one check below covers both failures.
    SDL_Renderer* renderer = *window ? SDL_CreateRenderer(*window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer)
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    return renderer;
}

void DrawBare(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x24, 0x50, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int RunBare(glm::ivec2 size, double seconds) {
    std::thread watch = PrintFirstPictures("Bare", false);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenBareWindow(size, &window);
    std::atomic<int> draws = 0;
    std::thread measuring(MeasurePhases, Phases(X11Window(window)), std::cref(draws), seconds);
    auto next = Stopwatch::now();
    for (bool isRunning = true; isRunning;) {
        // Empties the queue before each draw; the && keeps a quit from being undone by a later
        // event in the same batch.
        for (SDL_Event event; SDL_PollEvent(&event);)
            isRunning = isRunning && event.type != SDL_QUIT;
        DrawBare(renderer);
        ++draws;
        // Steps from the last deadline, not from the present time, so drawing time does not add to
        // the interval: 1,000,000,000 / 60 gives 16,666,666 ns a frame.
        next += std::chrono::nanoseconds(std::nano::den / kFramesPerSecond);
        std::this_thread::sleep_until(next);
    }
    measuring.join();
    watch.join();
    return EXIT_SUCCESS;
}
} // namespace quorin::window_bench
