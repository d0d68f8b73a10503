#pragma once

namespace quorin::autoplay {

/// How long the steady player looks at the screen before each move, and how long he gives a popup to
/// slide in.
inline constexpr double kLookSeconds = 0.5;
inline constexpr double kSlideSeconds = 2;

} // namespace quorin::autoplay
