#pragma once

#include "platform/desktop/Artwork.h"
#include "platform/desktop/Font.h"
#include "platform/desktop/Patch.h"

#include <algorithm>
#include <vector>

namespace quorvex {

/// The nearest whole pixel. Layouts often land on a half, where rounding noise must not tip the choice either way.
inline int Snap(double position) {
    return static_cast<int>(std::floor(position + 0.51));
}

/// A picture or a line of text at its size in real pixels. A large one is cut into patches, and only those in view are
/// waited for.
class Sprite {
public:
    /// Where and how to draw, in real pixels from the upper left.
    struct Pose {
        Vec2 centre;
        float scale = 1;
        /// Degrees, counter-clockwise.
        float angle = 0;
        Colour tint;
    };

    /// `density` is the real pixels to one unit of the artwork's nine-slice `border`.
    Sprite(const std::shared_ptr<const Artwork>& artwork, PixelSize size, float border, float density);
    explicit Sprite(Font::Line line);

    std::size_t PixelCount() const { return static_cast<std::size_t>(size.width) * size.height; }
    bool IsTiled() const { return pieces.size() > 1; }

    void MakeAhead(Worker& worker) const;
    bool IsMade() const {
        return std::ranges::all_of(pieces, [](const Piece& piece) { return piece.patch.IsMade(); });
    }

    /// Whether nothing of the view would show through or past the sprite.
    bool Hides(const SDL_Rect& view, const Pose& pose);
    void Draw(SDL_Renderer* renderer, const SDL_Rect& view, const Pose& pose);

private:
    struct Piece {
        SDL_Rect area;
        Patch patch;
    };

    SDL_Rect Place(const SDL_Rect& area, const Pose& pose) const;

    PixelSize size;
    Vec2 centre;
    std::vector<Piece> pieces;
};

} // namespace quorvex
