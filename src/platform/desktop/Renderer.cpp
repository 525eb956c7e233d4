#include "platform/desktop/Renderer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace quorvex {

namespace {

using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Asking OpenGL would load its emulator where there is no card, which takes longer than the rest of the start.
bool HasGraphicsCard() {
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

/// Of the renderer that was created last.
bool IsEmulated() {
    constexpr unsigned glRenderer = 0x1F01;
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? glGetString(glRenderer) : nullptr;
    return !name || std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                                        [name](const char* emulator) { return SDL_strstr(name, emulator); });
}

} // namespace

Renderer CreateFastestRenderer(SDL_Window& window) {
    // Left alone, SDL would hand even its own renderer's frames to the window through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // The player's own choice, through SDL_RENDER_DRIVER.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return Renderer(Made(SDL_CreateRenderer(&window, -1, 0), "a renderer"));

    if (HasGraphicsCard()) {
        Renderer accelerated(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
        if (accelerated && !IsEmulated())
            return accelerated;
    }
    return Renderer(Made(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "a renderer"));
}

} // namespace quorvex
