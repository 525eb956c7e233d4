#pragma once

#include "gameplay/board/BoardPiece.h"

namespace quorvex {

/// A field beside the road that leads to a bonus level once enough basic fields are won.
class BonusPoleGO : public BoardPiece {
public:
    BonusPoleGO(Image& okraj, Image& token) : sprites{&okraj, &token} {}

private:
    void OnEnable() override;
    void Open() override;

    void ZmenaPoctuSpravnychOtazok();

    std::vector<Image*> sprites;
};

} // namespace quorvex
