#include "platform/desktop/Sprite.h"

#include <algorithm>

namespace quorvex {

namespace {

/// Every graphics card takes a texture of this size.
constexpr int longestSide = 2048;
/// A picture too wide for one texture is cut into strips so narrow that uploading one does not hold up a frame.
constexpr int stripWidth = 512;
/// Smaller corners have no shape to keep.
constexpr int smallestCorner = 2;

} // namespace

Sprite::Sprite(const std::shared_ptr<const Artwork>& artwork, PixelSize size, float border, float density)
    : size(size), centre(Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} / 2) {
    // A picture of one unit is a plain colour, which one pixel holds for any size.
    if (artwork->NaturalSize() == Vec2{1, 1}) {
        pieces.push_back({{0, 0, size.width, size.height}, Patch([=] { return artwork->Rasterise({1, 1}); })});
        return;
    }

    const int corner = std::min({Snap(border * density), size.width / 2, size.height / 2});
    if (corner >= smallestCorner) {
        pieces.push_back({{0, 0, size.width, size.height},
                          Patch([=] { return artwork->RasteriseSliced(size, border, corner); }, corner)});
        return;
    }

    const int step = size.width > longestSide ? stripWidth : longestSide;
    for (int x = 0; x < size.width; x += step) {
        for (int y = 0; y < size.height; y += longestSide) {
            const SDL_Rect area{x, y, std::min(step, size.width - x), std::min(longestSide, size.height - y)};
            pieces.push_back({area, Patch([=] { return artwork->Rasterise(size, area); })});
        }
    }
}

Sprite::Sprite(Font::Line line) : size{line.bitmap->w, line.bitmap->h}, centre(line.centre) {
    const auto bitmap = std::make_shared<Bitmap>(std::move(line.bitmap));
    pieces.push_back({{0, 0, size.width, size.height}, Patch([bitmap] { return std::move(*bitmap); })});
}

void Sprite::MakeAhead(Worker& worker) const {
    // From both ends inwards, since a wide picture is first seen at one of them.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i % 2 == 0 ? pieces.size() - 1 - i / 2 : i / 2].patch.MakeAhead(worker);
}

bool Sprite::Hides(const SDL_Rect& view, const Pose& pose) {
    const SDL_Rect whole = Place({0, 0, size.width, size.height}, pose);
    SDL_Rect covered{};
    SDL_IntersectRect(&whole, &view, &covered);
    return pose.angle == 0 && pose.tint.a == 255 && SDL_RectEquals(&covered, &view) &&
           std::ranges::all_of(pieces, [&](Piece& piece) {
               const SDL_Rect target = Place(piece.area, pose);
               return !SDL_HasIntersection(&target, &view) || piece.patch.IsOpaque();
           });
}

void Sprite::Draw(SDL_Renderer* renderer, const SDL_Rect& view, const Pose& pose) {
    for (auto& [area, patch] : pieces) {
        const SDL_Rect target = Place(area, pose);
        if (SDL_RectEmpty(&target))
            continue;

        if (pose.angle != 0) {
            const SDL_FRect exact{static_cast<float>(target.x), static_cast<float>(target.y),
                                  static_cast<float>(target.w), static_cast<float>(target.h)};
            patch.DrawTurned(renderer, exact, pose.tint, -pose.angle,
                             {pose.centre.x - exact.x, pose.centre.y - exact.y});
        } else if (SDL_HasIntersection(&target, &view)) {
            patch.Draw(renderer, target, pose.tint);
        }
    }
}

SDL_Rect Sprite::Place(const SDL_Rect& area, const Pose& pose) const {
    // Edges are snapped rather than sizes, so that neighbouring patches meet at any scale.
    const double scale = pose.scale;
    const auto x = [&](int edge) { return Snap(pose.centre.x + (edge - double{centre.x}) * scale); };
    const auto y = [&](int edge) { return Snap(pose.centre.y + (edge - double{centre.y}) * scale); };
    return {x(area.x), y(area.y), x(area.x + area.w) - x(area.x), y(area.y + area.h) - y(area.y)};
}

} // namespace quorvex
