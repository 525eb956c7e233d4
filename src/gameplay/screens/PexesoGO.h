#pragma once

#include "core/GV.h"
#include "gameplay/minigames/Question.h"
#include "gameplay/screens/Tile.h"
#include "gameplay/screens/TimeCounter.h"
#include "ui/animation/QuestionPanels.h"
#include "ui/screens/Screen.h"

#include <span>

namespace quorvex {

/// The memory screen: twelve face-down cards and a clock. It judges each two cards that are turned, and tells the hub.
class PexesoGO : public Screen<PexesoGO, AnimationsPexesoCont> {
public:
    /// The button's object is named by the id of the pair that the card belongs to.
    struct Card {
        Tile front;
        SceneObject* back = nullptr;

        const std::string& PairId() const { return front.button->Object().name; }
        void Turn(bool faceUp) const;
    };
    struct Widgets {
        Text& stats_text;
        TimeCounter& counter;
        std::vector<Card> kocky;
    };

    explicit PexesoGO(Widgets widgets);

    // For the game.
    void NewPexesoGame(Seconds questionTime, int allPairs);
    /// Deals the cards of six pairs, then opens answering and starts the clock.
    void ShowPexeso(std::span<const std::shared_ptr<const PexesoQuestion>> pexeso, bool animovatAjPrichodCasu);
    /// Both stop the clock and let the last match be seen for a moment; the first then sweeps the cards away.
    void OdanimujAktualneKockyPrec(Action onEnd);
    void UspesneUkonciHru(Action onEnd);
    /// No card can be turned while the clock stands.
    void StopCounter();
    void ContinueCounter();
    /// The clock has run out, perhaps while the last two cards were being judged.
    bool TimeIsUp() const { return widgets.counter.Left() < 0s; }

    void Click(std::size_t cisloKocky);

private:
    void SetCorrectCounter(int matches);
    void VyhodnotZhodu(const Card& first, const Card& second);

    Widgets widgets;
    bool can_answer = false;
    int correct_counter = 0;
    int all_counter = 0;
    /// The first card of the current try, once it is turned.
    const Card* otocenaKocka = nullptr;
    /// Two cards are turned, and their verdict is in motion.
    bool judging = false;
};

} // namespace quorvex
