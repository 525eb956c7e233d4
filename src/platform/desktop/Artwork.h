#pragma once

#include "platform/Geometry.h"
#include "platform/desktop/Sdl.h"

#include <filesystem>
#include <string>

namespace quorvex {

/// An SVG file, which any thread may rasterise at any size. A file that cannot be read is an `AssetError`.
class Artwork {
public:
    explicit Artwork(std::filesystem::path path);

    Vec2 NaturalSize() const { return naturalSize; }

    /// One area of the picture as it looks stretched to a size.
    Bitmap Rasterise(PixelSize size, const SDL_Rect& area) const;
    Bitmap Rasterise(PixelSize size) const { return Rasterise(size, {0, 0, size.width, size.height}); }
    /// The picture stretched between its corners, whose side is `border` in the artwork and `corner` in the result.
    Bitmap RasteriseSliced(PixelSize size, float border, int corner) const;

private:
    std::filesystem::path file;
    Vec2 naturalSize;
    /// The root element's attributes, less those that give its size, and everything from there on.
    std::string rest;
};

} // namespace quorvex
