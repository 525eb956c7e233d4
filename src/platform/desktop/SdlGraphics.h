#pragma once

#include "platform/Graphics.h"
#include "platform/desktop/SpriteStore.h"

#include <filesystem>
#include <vector>

namespace quorvex {

/// Draws the logical screen as large as it fits into a window, or into a bitmap that needs no display.
class SdlGraphics : public Graphics {
public:
    SdlGraphics(const std::filesystem::path& assets, SDL_Window& window);
    SdlGraphics(const std::filesystem::path& assets, PixelSize size);

    Vec2 ScreenSize() const override { return screen; }
    float PixelDensity() const override { return density; }

    Vec2 NaturalSize(const std::string& picture) override { return sprites.ArtworkOf(picture)->NaturalSize(); }
    float TextWidth(std::string_view line) override { return font.Width(line); }

    void Prepare(const Picture& picture) override { sprites.Prepare(picture); }
    bool IsPrepared() override { return sprites.IsPrepared(); }
    void ReleaseUnused() override { sprites.ReleaseUnused(); }

    void Present(std::span<const Drawing> drawings) override;

    /// What the platform shows over the game, from the next frame on.
    void SetOverlay(std::vector<Drawing> drawings) { overlay = std::move(drawings); }
    /// The logical point at a place in the window, given as fractions of its size from the upper left.
    Vec2 PointAt(Vec2 fraction) const;

    // For tests and tools.
    bool HasGlyph(char32_t character) const { return font.Has(character); }
    /// The memory that rasterised pictures and texts take, or will once they are made.
    std::size_t CachedBytes() const { return sprites.PixelCount() * sizeof(std::uint32_t); }
    /// The last frame.
    Bitmap Capture() const;
    void SavePng(const std::filesystem::path& file) const;

private:
    void FitToOutput();
    void Draw(const Drawing& drawing);
    bool HidesOutput(const Drawing& drawing);
    Sprite::Pose PoseOf(const Drawing& drawing) const;
    Vec2 ToPixels(Vec2 point) const { return Vec2{point.x, screen.y - point.y} * density; }
    SDL_Rect ViewOf(const Drawing& drawing) const;

    Bitmap offscreen;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Vec2 screen;

    PixelSize output;
    /// The part of the output that the screen fills; the rest is black.
    SDL_Rect viewport{};
    float density = 1;

    Font font;
    SpriteStore sprites;
    std::vector<Drawing> overlay;
};

} // namespace quorvex
