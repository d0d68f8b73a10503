#pragma once

namespace quorin {

struct LaunchOptions;

/// Plays the game in a window until the player quits. Throws when it cannot start, and has then
/// written nothing.
void PlayOnDesktop(const LaunchOptions& options);

} // namespace quorin
