/*
 * Paints lists of drawings, placed in logical units, as frames of real pixels. Present measures
 * the output afresh, derives the density and the centred viewport from it, then paints the
 * drawings and after them the overlay, with sprites from the store. The logical screen is settled
 * at construction, so resizing a window changes only density and viewport. Logical y points up and
 * pixel y down, so ViewOf and PoseOf flip it on the way out and PointAt flips it back for input.
 */
#include "platform/desktop/SdlGraphics.h"

#include "platform/Errors.h"
#include "platform/desktop/Renderer.h"

#include <SDL_image.h>

#include <algorithm>

namespace quorvex {

namespace {

constexpr float screenWidth = 1080;
constexpr float shortestScreen = 1920;
constexpr float tallestScreen = 2400;

PixelSize OutputOf(SDL_Renderer* renderer) {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// The width is fixed and the height follows the output's shape within limits: 1080 by 2160 pixels
// give a height of 2160, while 1920 by 1080 give 608, which is raised to 1920.
Vec2 ScreenFor(PixelSize output) {
    const float height = screenWidth * static_cast<float>(output.height) / static_cast<float>(output.width);
    return {screenWidth, std::clamp(std::round(height), shortestScreen, tallestScreen)};
}

} // namespace

SdlGraphics::SdlGraphics(const std::filesystem::path& assets, SDL_Window& window)
    : renderer(CreateFastestRenderer(window)), screen(ScreenFor(OutputOf(renderer.get()))),
      sprites(assets / "art", font) {
    FitToOutput();
}

// The renderer draws into the bitmap, which is therefore declared before it and outlives it.
SdlGraphics::SdlGraphics(const std::filesystem::path& assets, PixelSize size)
    : offscreen(NewBitmap(size, SDL_PIXELFORMAT_XRGB8888)),
      renderer(Made(SDL_CreateSoftwareRenderer(offscreen.get()), "a renderer")), screen(ScreenFor(size)),
      sprites(assets / "art", font) {
    FitToOutput();
}

void SdlGraphics::Present(std::span<const Drawing> drawings) {
    FitToOutput();
    // Clearing also blackens the bars around the viewport, so it is skipped only when the first
    // drawing covers the whole output opaquely.
    if (drawings.empty() || !HidesOutput(drawings.front())) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
    }

    SDL_RenderSetViewport(renderer.get(), &viewport);
    for (const std::span<const Drawing> layer : {drawings, std::span<const Drawing>(overlay)})
        for (const Drawing& drawing : layer)
            Draw(drawing);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderSetViewport(renderer.get(), nullptr);

    SDL_RenderPresent(renderer.get());
    // Comes after the last drawing, since it may free sprites.
    sprites.EndFrame();
}

// With an output of 540 by 1200 and a screen of 1080 by 2400, the fraction (0.5, 0.25) is pixel
// (270, 300) and thus the point (540, 1800). Places on the black bars give points outside the
// screen.
Vec2 SdlGraphics::PointAt(Vec2 fraction) const {
    const float x = fraction.x * static_cast<float>(output.width) - static_cast<float>(viewport.x);
    const float y = fraction.y * static_cast<float>(output.height) - static_cast<float>(viewport.y);
    return {x / density, screen.y - y / density};
}

Bitmap SdlGraphics::Capture() const {
    Bitmap frame = NewBitmap(output, SDL_PIXELFORMAT_XRGB8888);
    SDL_RenderReadPixels(renderer.get(), nullptr, frame->format->format, frame->pixels, frame->pitch);
    return frame;
}

void SdlGraphics::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Capture().get(), file.c_str()) != 0)
        throw FileError(file, IMG_GetError());
}

void SdlGraphics::FitToOutput() {
    output = OutputOf(renderer.get());
    // The screen's height was rounded, which must not cost a window of its very shape a column of pixels.
    const float byWidth = static_cast<float>(output.width) / screen.x;
    // For 1920 by 1080 pixels and a screen of 1080 by 1920, fitting the width would need 3413
    // rows, so the height decides: the density is 0.5625 and the viewport 608 wide, starting at
    // column 656.
    density = Snap(screen.y * byWidth) <= output.height ? byWidth : static_cast<float>(output.height) / screen.y;

    const int width = Snap(screen.x * density);
    const int height = Snap(screen.y * density);
    viewport = {(output.width - width) / 2, (output.height - height) / 2, width, height};
    sprites.SetDensity(density);
}

void SdlGraphics::Draw(const Drawing& drawing) {
    const SDL_Rect view = ViewOf(drawing);
    const auto* picture = std::get_if<Picture>(&drawing.what);
    // The store makes every sprite at least one pixel large, so a picture without size would
    // otherwise leave a dot.
    if (SDL_RectEmpty(&view) || (picture && (picture->size.x <= 0 || picture->size.y <= 0)))
        return;

    SDL_RenderSetClipRect(renderer.get(), drawing.clip ? &view : nullptr);
    sprites.SpriteOf(drawing).Draw(renderer.get(), view, PoseOf(drawing));
}

bool SdlGraphics::HidesOutput(const Drawing& drawing) {
    // Without bars the viewport starts at 0, 0, and so can stand for the view in the sprite's
    // coordinates.
    return PixelSize{viewport.w, viewport.h} == output && !drawing.clip &&
           sprites.SpriteOf(drawing).Hides(viewport, PoseOf(drawing));
}

Sprite::Pose SdlGraphics::PoseOf(const Drawing& drawing) const {
    // A text is rasterised in its colours, since tinting takes SDL several times as long as plain blending.
    const bool isText = std::holds_alternative<TextLine>(drawing.what);
    // Full turns become exactly 0, which lets the sprite take its unturned path; 270 becomes -90.
    return {ToPixels(drawing.centre), drawing.scale, std::remainder(drawing.angle, 360.0F),
            isText ? Colour{}.WithAlpha(drawing.colour.a) : drawing.colour};
}

SDL_Rect SdlGraphics::ViewOf(const Drawing& drawing) const {
    const SDL_Rect whole{0, 0, viewport.w, viewport.h};
    if (!drawing.clip)
        return whole;

    const Vec2 lowerLeft = ToPixels(drawing.clip->min);
    const Vec2 upperRight = ToPixels(drawing.clip->Max());
    const SDL_Rect clip{Snap(lowerLeft.x), Snap(upperRight.y), Snap(upperRight.x) - Snap(lowerLeft.x),
                        Snap(lowerLeft.y) - Snap(upperRight.y)};
    // A clip beyond the screen leaves an empty view, which Draw skips.
    SDL_Rect view{};
    SDL_IntersectRect(&whole, &clip, &view);
    return view;
}

} // namespace quorvex
