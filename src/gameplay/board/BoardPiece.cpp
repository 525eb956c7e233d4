/*
 * Holds what the board's pieces share: the badge animations, the check that guards a tap, the
 * parsing of names and the colouring. Tap reaches a piece's own Open only while the piece is
 * enabled and no window is active.
 */
#include "gameplay/board/BoardPiece.h"

#include "core/GV.h"
#include "core/SceneManager.h"
#include "platform/engine/Tweens.h"

namespace quorvex {

void Badge::PopIn(Colour to, Seconds duration, Callbacks callbacks) {
    // Made invisible before it is activated, so the badge does not flash at full size before the
    // tweens begin.
    sprite.colour = colour.WithAlpha(0);
    sprite.Object().scale = 0;
    SetShown(true);
    tweens::Scale(sprite.Object(), scale, duration);
    tweens::Tint(sprite, to, duration).With(std::move(callbacks));
}

void Badge::PopOut(Callbacks callbacks) {
    tweens::Scale(sprite.Object(), 0, markerTime);
    tweens::Fade(sprite, 0, markerTime).With(std::move(callbacks));
}

void BoardPiece::Tap() {
    if (isEnabled && !SceneManager::Instance().AreAnyWindowsActive())
        Open();
}

BoardPiece::Name BoardPiece::ParseName() const {
    const std::string& name = Object().name;
    // "12_40" gives level 12 and limit 40, since std::stoi stops at the underscore.
    return {std::stoi(name), std::stoi(name.substr(name.find('_') + 1))};
}

void BoardPiece::Paint(const std::vector<Image*>& sprites, bool open) {
    for (Image* sprite : sprites)
        sprite->colour = open ? GV::ZakladnaFarba : GV::SivaFarba;
}

} // namespace quorvex
