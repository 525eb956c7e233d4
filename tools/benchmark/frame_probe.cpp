// Preloaded into a program, this stands between it and SDL and reports every frame that it shows. So the game is
// measured as it ships.

#include "Probe.h"

#include <dlfcn.h>
#include <unistd.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    const quorvex::ShownFrame frame{std::chrono::steady_clock::now()};
    if (write(quorvex::ShownFrame::channel, &frame, sizeof frame) < 0)
        _exit(EXIT_FAILURE);
}
