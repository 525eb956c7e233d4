// The least that a program with a window does: it shows one empty frame on the game's renderer, and waits.

#include "Probe.h"
#include "platform/desktop/Renderer.h"

int main() {
    using namespace quorvex;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        Made(SDL_CreateWindow("Bare", 0, 0, measuredWindow.width, measuredWindow.height, 0), "a window");
    const auto renderer = CreateFastestRenderer(*window);
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
}
