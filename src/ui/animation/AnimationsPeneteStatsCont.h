#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/Singleton.h"
#include "ui/animation/SlidingPart.h"

namespace quorvex {

/// Moves the money bar: into view and out, between its three slots, and the icons that float beside its counters.
class AnimationsPeneteStatsCont : public Component, public ComponentSingleton<AnimationsPeneteStatsCont> {
public:
    struct Parts {
        /// Laid out above the top edge.
        SceneObject& hlavnyRect;
        /// The bar's x in its left, centre and right slot.
        float lavo;
        float stred;
        float pravo;
        /// Each is laid out at the far end of its way, which ends at y = 0.
        Image& livesAnimImg;
        Image& coinsAnimImg;
        Image& dollarsAnimImg;
    };

    explicit AnimationsPeneteStatsCont(const Parts& parts);

    void NastavAnimZaciatok() { bar.Measure(); }

    void PlayPenezeIn(Callbacks callbacks = {});
    void PlayPenezeOut(Callbacks callbacks = {});
    void PlayPenezeToLavo() { SlideTo(parts.lavo); }
    void PlayPenezeToStred() { SlideTo(parts.stred); }
    void PlayPenezeToPravo() { SlideTo(parts.pravo); }

    // A gain floats in and a loss out. While the bar is away or on its way, they end at once.
    void PlaySrdcePlus(const Callbacks& callbacks) { Float(lives, true, callbacks); }
    void PlaySrdceMinus(const Callbacks& callbacks) { Float(lives, false, callbacks); }
    void PlayCoinsPlus(const Callbacks& callbacks) { Float(coins, true, callbacks); }
    void PlayCoinsMinus(const Callbacks& callbacks) { Float(coins, false, callbacks); }
    void PlayDollarsPlus(const Callbacks& callbacks) { Float(dollars, true, callbacks); }
    void PlayDollarsMinus(const Callbacks& callbacks) { Float(dollars, false, callbacks); }

private:
    struct FloatIcon {
        Image& image;
        Vec2 dole = image.Object().position;
    };

    void SlideTo(float x);
    void Float(const FloatIcon& icon, bool gain, const Callbacks& callbacks);

    Parts parts;
    DroppingPart bar;
    FloatIcon lives;
    FloatIcon coins;
    FloatIcon dollars;
};

} // namespace quorvex
