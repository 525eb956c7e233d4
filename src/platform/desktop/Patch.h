#pragma once

#include "platform/Colour.h"
#include "platform/desktop/Sdl.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

namespace quorvex {

class Worker;

/// One texture's worth of pixels, made when first needed and drawn in the cheapest way that they allow.
class Patch {
public:
    using Recipe = std::function<Bitmap()>;

    /// Within a `frame` of that many pixels the patch is likely to be opaque or of one colour.
    explicit Patch(Recipe recipe, int frame = 0);

    /// Has the pixels made in the background. Should they be needed before the worker gets to them, whoever needs
    /// them makes them.
    void MakeAhead(Worker& worker) const;
    /// Whether the pixels are there, so that drawing the patch will not wait for them.
    bool IsMade() const { return pixels->isMade; }

    bool IsOpaque();

    void Draw(SDL_Renderer* renderer, const SDL_Rect& target, Colour tint);
    /// Turned clockwise about a point that is measured from the target's upper left.
    void DrawTurned(SDL_Renderer* renderer, const SDL_FRect& target, Colour tint, float degrees, SDL_FPoint pivot);

private:
    /// The inner area that can be drawn without blending, or without a texture. It may be empty.
    struct Core {
        SDL_Rect area{};
        bool opaque = false;
        std::optional<Colour> flat;
    };

    /// What the two threads share.
    struct Pixels {
        Pixels(Recipe recipe, int frame) : recipe(std::move(recipe)), frame(frame) {}

        void Make();

        Recipe recipe;
        int frame = 0;
        std::once_flag made;
        std::atomic<bool> isMade = false;
        std::exception_ptr failure;

        Bitmap bitmap;
        SDL_Rect bounds{};
        Core core;
    };

    static Core Examine(const SDL_Surface& bitmap, int frame);

    const Pixels& Await();
    bool IsAllCore();
    SDL_Texture* Texture(SDL_Renderer* renderer, Colour tint, bool blend);
    void DrawCore(SDL_Renderer* renderer, const SDL_Rect& target, Colour tint);

    std::shared_ptr<Pixels> pixels;
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
};

} // namespace quorvex
