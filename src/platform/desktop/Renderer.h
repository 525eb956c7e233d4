#pragma once

#include "platform/desktop/Sdl.h"

namespace quorvex {

/// A renderer on the graphics card where there is one, and SDL's own otherwise: OpenGL emulated on the processor is
/// slower than that, and far larger. Neither waits for the display's refresh, since the game's loop keeps the pace.
Handle<SDL_Renderer, SDL_DestroyRenderer> CreateFastestRenderer(SDL_Window& window);

} // namespace quorvex
