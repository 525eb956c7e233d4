#pragma once

#include "platform/desktop/Handle.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace quorvex {

/// Passes on what SDL made, or throws SDL's reason for not making it.
template <class T>
T* Made(T* object, const char* what) {
    if (!object)
        throw std::runtime_error(std::string("cannot create ") + what + ": " + SDL_GetError());
    return object;
}

/// A width and a height in real pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels in memory, as 0xAARRGGBB with straight alpha: the layout that SDL's quick blitters take.
using Bitmap = Handle<SDL_Surface, SDL_FreeSurface>;
inline constexpr SDL_PixelFormatEnum bitmapFormat = SDL_PIXELFORMAT_ARGB8888;

inline Bitmap NewBitmap(PixelSize size, SDL_PixelFormatEnum format = bitmapFormat) {
    return Bitmap(Made(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format), "a bitmap"));
}

inline std::span<std::uint32_t> RowOf(const SDL_Surface& bitmap, int y) {
    return {static_cast<std::uint32_t*>(bitmap.pixels) + std::ptrdiff_t{y} * bitmap.pitch / 4,
            static_cast<std::size_t>(bitmap.w)};
}

} // namespace quorvex
