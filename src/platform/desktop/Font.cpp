/*
 * Measures lines of text and draws them into bitmaps, from one font file held in memory. Widths
 * come from a single very large face and are kept per word, for an em size of 1. Rasterise takes a
 * face of the wanted size from a cache, turns the glyphs' alpha into a mask, thickens a copy of it
 * for the outline and paints the two together.
 */
#include "platform/desktop/Font.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"

#include <algorithm>
#include <vector>

namespace quorvex {

namespace {

/// SDL_ttf takes whole points, so a low resolution makes a point a fraction of a pixel.
constexpr int stepsPerPixel = 8;
constexpr unsigned resolution = 72 / stepsPerPixel;

constexpr int rulerSize = 1000;
constexpr std::size_t mostFaces = 12;
constexpr std::size_t mostWords = 4096;

/// How much of each pixel is inked, from 0 to 255.
struct Mask {
    // The vector starts zeroed, so whatever nobody writes, such as the margin, stays clear.
    explicit Mask(PixelSize size) : size(size), ink(static_cast<std::size_t>(size.width) * size.height) {}

    std::uint8_t* Row(int y) { return ink.data() + std::ptrdiff_t{y} * size.width; }
    const std::uint8_t* Row(int y) const { return ink.data() + std::ptrdiff_t{y} * size.width; }

    PixelSize size;
    std::vector<std::uint8_t> ink;
};

// Only the alpha in the top byte is kept. The glyphs' upper left pixel lands at (margin, margin).
Mask InkOf(const SDL_Surface& glyphs, int margin) {
    Mask mask({glyphs.w + 2 * margin, glyphs.h + 2 * margin});
    for (int y = 0; y < glyphs.h; ++y)
        std::ranges::transform(RowOf(glyphs, y), mask.Row(y + margin) + margin,
                               [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
    return mask;
}

/// Traces the ink with a round, soft-edged pen. The mask must have an empty margin of at least the pen's radius.
Mask Thicken(const Mask& mask, float radius) {
    // Ink is read from the mask and written to the copy, so that ink just laid is not traced
    // again.
    Mask thick = mask;
    const int reach = static_cast<int>(std::ceil(radius));
    const int width = mask.size.width - 2 * reach;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // For a radius of 2, the offset (2, 0) weighs the full 256, (2, 1) weighs 195 and (2,
            // 2) only 43, which softens the pen's rim.
            const auto weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = reach; weight > 0 && y < mask.size.height - reach; ++y) {
                // Reading stays `reach` pixels inside the mask, so that the shifted target never
                // leaves it. This is why ink in the margin would be missed.
                const std::uint8_t* from = mask.Row(y) + reach;
                std::uint8_t* to = thick.Row(y + dy) + reach + dx;
                // The strongest ink wins instead of adding up, so overlapping strokes cannot
                // overflow a byte.
                for (int x = 0; x < width; ++x)
                    to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight >> 8));
            }
        }
    }
    return thick;
}

/// Clear pixels take the colour of the edge next to them, or scaling would bring out a fringe.
Bitmap Paint(const Mask& letters, Colour fill, const Mask& shape, Colour edge) {
    Bitmap bitmap = NewBitmap(shape.size);
    for (int y = 0; y < bitmap->h; ++y) {
        const std::uint8_t* share = letters.Row(y);
        const std::uint8_t* alpha = shape.Row(y);
        for (std::uint32_t& pixel : RowOf(*bitmap, y)) {
            // The capture reads the letter's ink once per pixel and steps on; the three channels
            // then share it. With ink 51, a fill of 200 over an edge of 100 gives (200 * 51 + 100
            // * 204) / 255 = 120.
            const auto mix = [ink = unsigned{*share++}](unsigned a, unsigned b) {
                return (a * ink + b * (255 - ink)) / 255;
            };
            pixel =
                unsigned{*alpha++} << 24 | mix(fill.r, edge.r) << 16 | mix(fill.g, edge.g) << 8 | mix(fill.b, edge.b);
        }
    }
    return bitmap;
}

} // namespace

// The library is the first member of Font, so it starts before any face is opened and quits after
// the last is closed.
Font::Library::Library() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot set text: ") + TTF_GetError());
}

// The ruler is unhinted, so that its widths are not bent to the pixel grid and scale to other
// sizes.
Font::Font() : fileContents(ReadAsset(QUORVEX_FONT)), ruler(Open(rulerSize * stepsPerPixel, TTF_HINTING_NONE)) {}

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(ruler.get(), character) != 0;
}

// Words are measured apart, so "a b" is the width of "a", of a blank and of "b", and each can come
// from the cache.
float Font::Width(std::string_view line) {
    float width = 0;
    for (std::size_t blank = line.find(' '); blank != line.npos; blank = line.find(' ')) {
        width += WordWidth(line.substr(0, blank)) + WordWidth(" ");
        line.remove_prefix(blank + 1);
    }
    return width + WordWidth(line);
}

Font::Line Font::Rasterise(const std::string& text, const Style& style) {
    // Sizes are rounded to an eighth of a pixel and are at least one pixel: 20.3 becomes 162
    // steps, or 20.25 pixels.
    const int steps = std::max(static_cast<int>(std::lround(style.size * stepsPerPixel)), stepsPerPixel);
    // Trimmed before the lookup, so that trimming cannot close the face about to be used.
    faces.TrimTo(mostFaces);
    TTF_Font* face = faces.Get(steps, [&] { return Open(steps, TTF_HINTING_LIGHT_SUBPIXEL); }).get();

    const Bitmap glyphs(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
    // SDL_ttf declines a text of no width.
    if (!glyphs)
        return {NewBitmap({1, 1})};

    // Room for the pen's reach, as Thicken demands, and one clear pixel beyond it.
    const int margin = static_cast<int>(std::ceil(style.outlineWidth)) + 1;
    const Mask letters = InkOf(*glyphs, margin);
    const Vec2 corner{static_cast<float>(margin), static_cast<float>(margin)};
    return {style.outlineWidth > 0 ? Paint(letters, style.fill, Thicken(letters, style.outlineWidth), style.outline)
                                   : Paint(letters, style.fill, letters, style.fill),
            corner + Vec2{Width(text) * style.size, static_cast<float>(TTF_FontHeight(face))} / 2};
}

Font::Face Font::Open(int steps, int hinting) const {
    // The stream reads fileContents in place, so those bytes must outlive every face; they are
    // declared before the faces for that reason. SDL_TRUE leaves closing the stream to SDL_ttf.
    SDL_RWops* stream = SDL_RWFromConstMem(fileContents.data(), static_cast<int>(fileContents.size()));
    Face face(TTF_OpenFontDPIRW(stream, SDL_TRUE, steps, resolution, resolution));
    if (!face)
        throw AssetError(QUORVEX_FONT, TTF_GetError());
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

float Font::WordWidth(std::string_view word) {
    const std::string text(word);
    wordWidths.TrimTo(mostWords);
    return wordWidths.Get(text, [&] {
        int width = 0;
        TTF_SizeUTF8(ruler.get(), text.c_str(), &width, nullptr);
        // The ruler's em is 1000 pixels, so a word 523 pixels wide measures 0.523.
        return static_cast<float>(width) / rulerSize;
    });
}

} // namespace quorvex
