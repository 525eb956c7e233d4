#pragma once

#include "gameplay/board/BoardPiece.h"

#include <array>

namespace quorvex {

/// A numbered field, named by its number. Only the one after the last won field can be played.
class BasicPoleGO : public BoardPiece {
public:
    struct Sprites {
        Image& img;
        Image& zobacik;
        Image& hviezda;
        /// The pictures of the ten digits.
        std::array<std::string, 10> cislice;
        /// Entry k holds a sprite for each digit of a number of k + 1 digits.
        std::vector<SceneObject*> cifGO;
    };

    explicit BasicPoleGO(Sprites sprites);

    // The camera's steps after a win. A refresh moves neither the marker nor the star.
    void NaanimujHviezdicku(Callbacks callbacks);
    void NaanimujZobacik(Callbacks callbacks) { zobacik.PopIn(std::move(callbacks)); }
    void OdanimujZobacik(Callbacks callbacks) { zobacik.PopOut(std::move(callbacks)); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open() override;

    void DrawNumber();
    void ZmenaPoctuSpravnychOtazok();
    bool IsPlayable() const;
    Colour StarColour() const;
    static void ZacniBasicBasicQuestionsGame();

    Sprites sprites;
    Badge zobacik;
    Badge hviezda;
    int cisloOtazky = 0;
};

} // namespace quorvex
