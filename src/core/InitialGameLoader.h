#pragma once

#include "platform/engine/Component.h"

namespace quorvex {

/// The first scene's only tenant: it loads "main" and the player's block, plays the intro and unloads itself.
class InitialGameLoader : public Component {
    void Start() override;

    // The chain, in order.
    void NacitajTrojlevelie();
    void NastavKameru();
    void ZobrazBudNastaveniaAleboMenu();
    void SelfDelete();
};

} // namespace quorvex
