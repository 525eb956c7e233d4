#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/desktop/LruCache.h"
#include "platform/desktop/Sdl.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex {

/// The game's typeface, at any size.
class Font {
public:
    /// How a line is to look, in real pixels. The colours' alpha plays no part.
    struct Style {
        float size = 0;
        Colour fill;
        float outlineWidth = 0;
        Colour outline;
    };
    struct Line {
        Bitmap bitmap;
        /// Where in the bitmap the middle of the line's box is, from the upper left.
        Vec2 centre;
    };

    Font();

    bool Has(char32_t character) const;
    /// At an em size of 1. A line is exactly as wide as its words and blanks together.
    float Width(std::string_view line);
    Line Rasterise(const std::string& text, const Style& style);

private:
    using Face = Handle<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    Face Open(int steps, int hinting) const;
    float WordWidth(std::string_view word);

    Library library;
    std::string fileContents;
    /// So large that its whole pixels measure finely.
    Face ruler;
    LruCache<int, Face> faces;
    LruCache<std::string, float> wordWidths;
};

} // namespace quorvex
