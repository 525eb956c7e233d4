/*
 * Draws a bitmap that a recipe makes once, on a worker ahead of time or at the first use. The
 * finished pixels are examined for a core, an area that is solid or of one colour and can be drawn
 * without blending or without a texture. Drawing waits for the pixels, picks the cheapest way the
 * core allows, and uploads a texture only when one is needed. After that the bitmap is released,
 * and the bounds and core serve later drawing.
 */
#include "platform/desktop/Patch.h"

#include "platform/desktop/Worker.h"

#include <array>

namespace quorvex {

namespace {

/// Rounding in the rasteriser leaves solid pixels a shade short of 255.
constexpr std::uint32_t solidAlpha = 252;

// Alpha is in the top byte, then red, green and blue: 0x80FF0000 is red 255 with alpha 128.
Colour ColourOf(std::uint32_t pixel) {
    const auto byte = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

// 255 changes nothing, and 200 by 128 gives 100, rounded down.
Colour Multiply(Colour a, Colour b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// The four bands of a rectangle that lie around an area inside it.
std::array<SDL_Rect, 4> Surround(const SDL_Rect& outer, const SDL_Rect& inner) {
    // For 100 by 60 around {10, 10, 80, 40}, right is 90 and bottom 50. The bands do not overlap,
    // so no translucent pixel is blended twice.
    const int right = inner.x + inner.w;
    const int bottom = inner.y + inner.h;
    return {{{0, 0, outer.w, inner.y},
             {0, inner.y, inner.x, inner.h},
             {right, inner.y, outer.w - right, inner.h},
             {0, bottom, outer.w, outer.h - bottom}}};
}

} // namespace

Patch::Patch(Recipe recipe, int frame) : pixels(std::make_shared<Pixels>(std::move(recipe), frame)) {}

void Patch::MakeAhead(Worker& worker) const {
    // The weak pointer lets a patch that is dropped before its turn skip the work. Once locked,
    // the pixels live until `Make` ends.
    worker.Post([wanted = std::weak_ptr(pixels)] {
        if (const auto still = wanted.lock())
            still->Make();
    });
}

bool Patch::IsOpaque() {
    return IsAllCore() && pixels->core.opaque;
}

void Patch::Draw(SDL_Renderer* renderer, const SDL_Rect& target, Colour tint) {
    const SDL_Rect& bounds = Await().bounds;
    const Core& core = pixels->core;
    if (IsAllCore()) {
        DrawCore(renderer, target, tint);
    } else if (SDL_RectEmpty(&core.area) || target.w != bounds.w || target.h != bounds.h) {
        // Core and bands fit together only at the bitmap's own size. At another size, or without a
        // core, the whole bitmap is copied and scaled.
        SDL_RenderCopy(renderer, Texture(renderer, tint, true), nullptr, &target);
    } else {
        const auto placed = [&](SDL_Rect area) {
            return SDL_Rect{target.x + area.x, target.y + area.y, area.w, area.h};
        };
        DrawCore(renderer, placed(core.area), tint);
        for (const SDL_Rect& band : Surround(bounds, core.area)) {
            const SDL_Rect to = placed(band);
            SDL_RenderCopy(renderer, Texture(renderer, tint, true), &band, &to);
        }
    }
}

void Patch::DrawTurned(SDL_Renderer* renderer, const SDL_FRect& target, Colour tint, float degrees, SDL_FPoint pivot) {
    Await();
    SDL_RenderCopyExF(renderer, Texture(renderer, tint, true), nullptr, &target, degrees, &pivot, SDL_FLIP_NONE);
}

void Patch::Pixels::Make() {
    // Whoever comes second waits here until the first is done. Exceptions must not leave the call,
    // since it would then count as not made and the next one would run a recipe already emptied.
    std::call_once(made, [this] {
        try {
            // Taking the recipe out also frees what it holds once it has run.
            bitmap = std::exchange(recipe, {})();
            bounds = {0, 0, bitmap->w, bitmap->h};
            core = Examine(*bitmap, 0);
            // Rounded corners or soft edges spoil the bitmap as a whole, but the part inside the
            // frame may still qualify.
            if (SDL_RectEmpty(&core.area) && frame > 0)
                core = Examine(*bitmap, frame);
        } catch (...) {
            failure = std::current_exception();
        }
        // Set after a failure too.
        isMade = true;
    });
}

// Gives an empty core unless the area inside the frame is solid throughout or a single colour.
Patch::Core Patch::Examine(const SDL_Surface& bitmap, int frame) {
    const SDL_Rect area{frame, frame, bitmap.w - 2 * frame, bitmap.h - 2 * frame};
    if (SDL_RectEmpty(&area))
        return {};

    const auto settled = [](std::uint32_t pixel) { return pixel >> 24 >= solidAlpha ? pixel | 0xFF000000 : pixel; };
    const std::uint32_t first = settled(RowOf(bitmap, frame)[frame]);
    // `common` keeps the bits set in all pixels, so its top byte stays 255 only if each one is
    // solid. `differing` collects the bits in which any pixel departs from the first. 0xFF102030
    // beside 0xFF102031 is thus opaque but not flat.
    std::uint32_t common = first;
    std::uint32_t differing = 0;
    for (int y = frame; y < frame + area.h; ++y) {
        for (const std::uint32_t pixel : RowOf(bitmap, y).subspan(frame, area.w)) {
            common &= settled(pixel);
            differing |= settled(pixel) ^ first;
        }
        // Neither quality can come back, so the remaining rows need no look.
        if (differing != 0 && common >> 24 != 255)
            return {};
    }
    return {area, common >> 24 == 255, differing == 0 ? std::optional(ColourOf(first)) : std::nullopt};
}

// Bounds and core may be read only after this. A failed recipe throws its stored exception again
// at each call.
const Patch::Pixels& Patch::Await() {
    pixels->Make();
    if (pixels->failure)
        std::rethrow_exception(pixels->failure);
    return *pixels;
}

bool Patch::IsAllCore() {
    return SDL_RectEquals(&Await().core.area, &pixels->bounds);
}

SDL_Texture* Patch::Texture(SDL_Renderer* renderer, Colour tint, bool blend) {
    // `IsOpaque` waits for the pixels, so it must come before the bitmap is touched.
    if (!texture) {
        // Without alpha the texture has the screen's own format, and drawing it is a plain copy of rows.
        const SDL_PixelFormatEnum format = IsOpaque() ? SDL_PIXELFORMAT_XRGB8888 : bitmapFormat;
        const Bitmap& bitmap = pixels->bitmap;
        texture.reset(
            Made(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, bitmap->w, bitmap->h), "a texture"));
        SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels, bitmap->pitch);
        // SDL's smooth scaler reads two pixels each way, whether they are there or not.
        const bool smooth = bitmap->w > 1 && bitmap->h > 1;
        SDL_SetTextureScaleMode(texture.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // The texture has its own copy by now. It must be kept, as neither recipe nor bitmap is
        // left to make another from.
        pixels->bitmap.reset();
    }
    // The texture is shared by all ways of drawing, so tint and blending are set anew each time.
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    SDL_SetTextureBlendMode(texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture.get();
}

// Needs pixels that are made and a core that is not empty.
void Patch::DrawCore(SDL_Renderer* renderer, const SDL_Rect& target, Colour tint) {
    const Core& core = pixels->core;
    // A translucent tint needs blending even over a solid core.
    const bool blend = !core.opaque || tint.a < 255;
    if (core.flat) {
        // The texture's colour settings do not affect a filled rectangle, so the tint is worked
        // into its colour.
        const Colour colour = Multiply(*core.flat, tint);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &target);
    } else {
        SDL_RenderCopy(renderer, Texture(renderer, tint, blend), &core.area, &target);
    }
}

} // namespace quorvex
