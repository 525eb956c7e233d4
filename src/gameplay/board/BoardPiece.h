#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"

namespace quorvex {

/// A sprite that pops into view and out: the marker over the next thing to play, or a field's star.
class Badge {
public:
    /// Takes the sprite's colour and scale as the ones to pop up to.
    explicit Badge(Image& sprite) : sprite(sprite), colour(sprite.colour), scale(sprite.Object().scale) {}

    void SetShown(bool shown) { sprite.Object().SetActive(shown); }
    void SetColour(Colour to) { sprite.colour = to; }

    void PopIn(Callbacks callbacks) { PopIn(colour, markerTime, std::move(callbacks)); }
    void PopIn(Colour to, Seconds duration, Callbacks callbacks);
    void PopOut(Callbacks callbacks);

private:
    static constexpr Seconds markerTime = 150ms;

    Image& sprite;
    Colour colour;
    float scale;
};

/// Something on the board that the player taps. It is grey until it opens, and deaf while any window is open.
class BoardPiece : public Component {
public:
    /// For the piece's collider.
    void Tap();

protected:
    /// A bonus field or pulley is named "<id>_<won fields that open it>".
    struct Name {
        int levelId = 0;
        int limitOtazok = 0;
    };

    Name ParseName() const;
    static void Paint(const std::vector<Image*>& sprites, bool open);

    bool isEnabled = false;

private:
    virtual void Open() = 0;
};

} // namespace quorvex
