#pragma once

#include "gameplay/board/BoardPiece.h"

namespace quorvex {

/// An arrow at one end of a block that swaps it for its neighbour. The player may look at every block behind them and
/// at one ahead.
class AnotherLevelGO : public BoardPiece {
public:
    /// Exactly one of the two must be set.
    struct Direction {
        bool vyssiLevel = false;
        bool nizsiLevel = false;
    };

    /// `obsah` is all that is seen of the arrow. The higher one has a marker there.
    AnotherLevelGO(Direction direction, SceneObject& obsah, Image& sprite, Image* marker);

    void NaanimujZobacik(Callbacks callbacks) { zobacik.value().PopIn(std::move(callbacks)); }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Open() override;

    void UpdateVizual();
    void NastavZobacik();

    Direction direction;
    SceneObject& obsah;
    Image& sprite;
    std::optional<Badge> zobacik;
};

} // namespace quorvex
