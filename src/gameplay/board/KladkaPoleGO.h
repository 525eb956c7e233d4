#pragma once

#include "gameplay/board/BoardPiece.h"

namespace quorvex {

/// The pulley gate at the end of a block. It leads to the block's summary, and rises when the travel puzzle is solved.
class KladkaPoleGO : public BoardPiece {
public:
    KladkaPoleGO(Image& kladkaZatvorena, Image& kladkaOtvorena, Image& marker)
        : kladkaZatvorena(kladkaZatvorena), kladkaOtvorena(kladkaOtvorena), zobacik(marker) {}

    void NaanimujZobacik(Callbacks callbacks) { zobacik.PopIn(std::move(callbacks)); }
    /// Hands the marker on to the arrow if the puzzle has just been solved.
    void ZistiCiTrebaOdanimovatZobacik();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open() override;

    void ZmenaPoctuSpravnychOtazok();
    bool IsSolved() const;

    Image& kladkaZatvorena;
    Image& kladkaOtvorena;
    Badge zobacik;
    bool trebaAnimovatZobacik = false;
};

} // namespace quorvex
