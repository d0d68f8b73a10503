#include "GameWindow.h"

#include "Phases.h"
#include "Processes.h"
#include "WingScenes.h"
#include "app/DesktopGame.h"
#include "app/options/LaunchOptions.h"
#include "bench/window/display/WindowWatch.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "playtest/Sight.h"

#include <SDL.h>

#include <atomic>
#include <iostream>
#include <optional>
#include <thread>

namespace quorin::window_bench {

namespace fs = std::filesystem;

namespace {

bool IsShown(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

bool TapOn(std::string_view name) {
    for (const Ref<Node>& node : Sight::FindShown(name))
        if (const std::optional<Vec2> point = Sight::FindTapPoint(*node)) {
            for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
                App::Get<Input>().Push({.kind = kind, .position = Sight::FlipY(*point)});
            return true;
        }
    return false;
}

bool IsInHall() {
    return IsShown("Window_Main") && !IsShown("Window_Start") && !IsShown("BlockClick");
}

/// A picture of the window as the display shows it, once it has settled, before it is measured.
void MeasureAfterShot(unsigned long window, const std::atomic<int>& draws, double seconds, fs::path shot) {
    if (!shot.empty()) {
        Sleep(kSettleSeconds);
        Shell(Format("import -window {} '{}'", window, shot.string()));
    }
    MeasurePhases(Phases(window), draws, seconds);
}

} // namespace

int RunGame(const std::string& subject, glm::ivec2 size, const fs::path& data, double seconds,
            const fs::path& shot) {
    LaunchOptions options{.dataFolder = data, .size = size};
    std::thread watch = PrintFirstPictures("Quorin", true);
    std::atomic<int> draws = 0;
    std::thread measuring;
    int frames = 0;
    int lastTap = 0;
    const bool isInside = subject != "title";
    std::optional<WingWalk> walk;
    if (HasWalk(subject))
        walk.emplace(subject);
    // The walk to a wing begins in the open hall, and goes on through whatever opens over it.
    bool isWalking = false;
    bool isLost = false;
    const auto afterStep = [&] {
        ++frames;
        if (frames == kFramesPerSecond * 60 && !measuring.joinable() && !walk) {
            std::cerr << "window_bench: not ready after a minute\n";
            Sight::Dump(std::cerr);
        }
        if (measuring.joinable() || isLost || (!IsShown("Btn_EnterGame") && subject == "title"))
            return;
        // The title takes taps only once it has come up; until the hall is open, it is tapped again.
        if (isInside && IsShown("Btn_EnterGame") && frames - lastTap >= kFramesPerSecond) {
            lastTap = frames;
            TapOn("Btn_EnterGame");
        }
        isWalking = isWalking || (walk && IsInHall());
        if (isInside && !IsInHall() && !isWalking)
            return;
        try {
            if (walk && !walk->Step())
                return;
        } catch (const std::exception& error) {
            std::cerr << "window_bench: " << error.what() << '\n';
            Sight::Dump(std::cerr);
            isLost = true;
            App::Get<Device>().RequestQuit();
            return;
        }
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        // The bare window and the peers open at the size asked; a display too small for the game's would
        // shrink it, and the game would be measured drawing fewer pixels than they.
        glm::ivec2 opened{};
        SDL_GetWindowSize(window, &opened.x, &opened.y);
        if (opened != size) {
            std::cerr << "window_bench: the game's window opened at " << SizeText(opened) << ", not "
                      << SizeText(size) << ": the display is too small for it\n";
            isLost = true;
            App::Get<Device>().RequestQuit();
            return;
        }
        measuring = std::thread(MeasureAfterShot, X11Window(window), std::cref(draws), seconds, shot);
    };
    PlayOnDesktop(options, {.afterStep = afterStep, .afterDraw = [&] { ++draws; }});
    if (measuring.joinable())
        measuring.join();
    watch.join();
    return isLost ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace quorin::window_bench
