/*
 * Loads an SVG file once as text and draws it by putting a newly written root tag in front of that
 * text. The constructor cuts off everything up to the root's name and takes out the attributes
 * that fix its size, so that drawing can supply its own. Drawing only reads the stored text and
 * works on local copies. Nine-slice pictures are drawn whole at a matching scale first, then
 * stretched piece by piece.
 */
#include "platform/desktop/Artwork.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace quorvex {

namespace {

/// Removes an attribute from the tag that the text starts in, and gives its value.
std::string TakeAttribute(std::string& text, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    const std::string_view tag = std::string_view(text).substr(0, text.find('>'));
    // The search starts at 1 so that there is a character before the name to check. It must be
    // white space, or `stroke-width="2"` would pass for `width`.
    for (std::size_t at = tag.find(opening, 1); at != tag.npos; at = tag.find(opening, at + 1)) {
        const std::size_t start = at + opening.size();
        const std::size_t end = tag.find('"', start);
        if (SDL_isspace(tag[at - 1]) && end != tag.npos) {
            // The value is copied before the erase, which shifts the characters that `tag` looks
            // at.
            std::string value(tag.substr(start, end - start));
            text.erase(at, end + 1 - at);
            return value;
        }
    }
    return {};
}

// Whatever follows the number is ignored, so "64px" gives 64; text that does not start with a
// number gives 0.
float ToNumber(std::string_view text) {
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Where the three slices of one direction begin and end.
std::array<int, 4> Cuts(int length, int corner) {
    // A length of 100 with corners of 20 gives 0, 20, 80 and 100.
    return {0, corner, length - corner, length};
}

} // namespace

Artwork::Artwork(std::filesystem::path path) : file(std::move(path)), rest(ReadAsset(file)) {
    // The rasteriser makes the best of any text, and would show half a picture for half a file.
    constexpr std::string_view root = "<svg";
    const std::size_t start = rest.find(root);
    if (start == rest.npos || rest.rfind("</svg>") == rest.npos)
        throw AssetError(file, "not a complete SVG picture");

    rest.erase(0, start + root.size());
    naturalSize = {ToNumber(TakeAttribute(rest, "width")), ToNumber(TakeAttribute(rest, "height"))};
    // Put as a negation, the test also refuses NaN, which `from_chars` can read.
    if (!(naturalSize.x > 0 && naturalSize.y > 0))
        throw AssetError(file, "the picture has no width and height");
    const std::string viewBox = TakeAttribute(rest, "viewBox");
    // Drawing computes its view box from the width and height alone, so a picture with another
    // origin or scale would come out displaced. The comparison is by text, so the same numbers
    // spaced differently are refused too.
    if (!viewBox.empty() && viewBox != fmt::format("0 0 {} {}", naturalSize.x, naturalSize.y))
        throw AssetError(file, "the picture's viewBox is not \"0 0 width height\"");
}

Bitmap Artwork::Rasterise(PixelSize size, const SDL_Rect& area) const {
    // SDL_image can only scale a whole picture evenly, so the stretching and cropping are written into the root.
    const double unitsX = double{naturalSize.x} / size.width;
    // These are artwork units per pixel of the full result. A picture 100 units wide drawn at 200
    // pixels has 0.5, so an area at x 50 that is 100 pixels wide shows units 25 to 75.
    const double unitsY = double{naturalSize.y} / size.height;
    const std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none"{})", area.w,
                    area.h, area.x * unitsX, area.y * unitsY, area.w * unitsX, area.h * unitsY, rest);

    // The stream reads the string in place, so `svg` has to outlive it.
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const Bitmap drawn(IMG_LoadSVG_RW(stream.get()));
    if (!drawn || drawn->w != area.w || drawn->h != area.h)
        throw AssetError(file, "the picture cannot be drawn");
    return Bitmap(Made(SDL_ConvertSurfaceFormat(drawn.get(), bitmapFormat, 0), "a bitmap"));
}

Bitmap Artwork::RasteriseSliced(PixelSize size, float border, int corner) const {
    // Scales the artwork so that its border becomes as wide as the corner: a length of 90 with a
    // border of 30 and a corner of 20 gives 60. The minimum, here 41, leaves at least one pixel
    // between the corners to stretch.
    const auto scaled = [&](float length) {
        return std::max(static_cast<int>(std::lround(length * static_cast<float>(corner) / border)), 2 * corner + 1);
    };
    const Bitmap source = Rasterise({scaled(naturalSize.x), scaled(naturalSize.y)});
    Bitmap result = NewBitmap(size);

    const std::array fromX = Cuts(source->w, corner);
    const std::array fromY = Cuts(source->h, corner);
    const std::array toX = Cuts(size.width, corner);
    const std::array toY = Cuts(size.height, corner);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // Corner slices have the same size on both sides and keep their shape; the edges
            // stretch in one direction and the centre in both.
            const SDL_Rect from{fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]};
            const SDL_Rect to{toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]};
            // A middle slice is empty when the result has no room between its corners.
            if (!SDL_RectEmpty(&to))
                SDL_SoftStretchLinear(source.get(), &from, result.get(), &to);
        }
    }
    return result;
}

} // namespace quorvex
