#pragma once

#include <functional>

namespace quorin {

struct LaunchOptions;

/// What a measuring tool may look at while the game runs in its window. Each runs on the game's thread.
struct DesktopWatch {
    /// After each frame of the game.
    std::function<void()> afterStep;
    /// After each picture shown in the window.
    std::function<void()> afterDraw;
};

/// Plays the game in a window until the player quits. Throws when it cannot start, and has then
/// written nothing.
void PlayOnDesktop(const LaunchOptions& options, const DesktopWatch& watch = {});

} // namespace quorin
