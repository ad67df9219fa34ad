#pragma once

#include <glm/vec2.hpp>
#include <optional>

struct SDL_Window;

namespace engine {

/// The size in pixels that the windowing system itself gives the window, where it can be asked.
/// SDL records a full-screen request as carried out at once; the windowing system only knows
/// what was made of it, which may be nothing at all when no window manager takes it up.
std::optional<glm::ivec2> SizeOnTheServer(SDL_Window* window);

}  // namespace engine
