#pragma once

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Window;

namespace quorin::window_bench {

// The floor: a bare window that clears its picture sixty times a second.

SDL_Renderer* OpenBareWindow(glm::ivec2 size, SDL_Window** window);
void DrawBare(SDL_Renderer* renderer);
/// Measures the bare window in the states of Phases() for `seconds` each.
int RunBare(glm::ivec2 size, double seconds);

} // namespace quorin::window_bench
