#pragma once

namespace quorin {

/// Advances the game by one frame. Drawing is up to the host, afterwards.
void RunFrame();

} // namespace quorin
