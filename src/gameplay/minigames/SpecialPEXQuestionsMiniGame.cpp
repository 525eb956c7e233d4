/*
 * Plays a matching game driven by three events of the card screen: a match, a miss and a timeout.
 * Both kinds of turn are counted first and then go through VyhodnotStavHry, which ends the game,
 * deals the second half or lets play continue. The pairs are shuffled once, at the start, so the
 * halves are two separate slices of one order.
 */
#include "gameplay/minigames/SpecialPEXQuestionsMiniGame.h"

#include "core/EventManager.h"
#include "core/EventManagerGO.h"
#include "core/Extensions.h"
#include "gameplay/screens/PexesoGO.h"
#include "platform/Platform.h"

namespace quorvex {

namespace {

// Twelve pairs give 6, so the slices start at 0 and 6. The list must hold both in full, as subspan
// does not check its range.
constexpr int pairsInAHalf = GV::PocetSpecialPexesoOtazok / 2;

} // namespace

SpecialPEXQuestionsMiniGame::SpecialPEXQuestionsMiniGame(QuestionList<PexesoQuestion> pexesoQuestions)
    : pexQuestionsWorkingCopy(std::move(pexesoQuestions)) {
    Listen(Hub().OnSpecialPexesoQuestionsCorrectTurn, [this](const std::string& pexesoId) { CorrectTurn(pexesoId); });
    Listen(Hub().OnSpecialPexesoQuestionsIncorrectTurn, [this](const auto&, const auto&) { IncorrectTurn(); });
    Listen(Hub().OnSpecialPexesoQuestionTimeout, [this] { End(); });
}

void SpecialPEXQuestionsMiniGame::StartNewGame() {
    Extensions::Shuffle(pexQuestionsWorkingCopy);
    PexesoGO::Instance().NewPexesoGame(GV::CasNaPexesoOtazku, AllPairs());
    ZobrazPexeso(0, true);
    activePEXGameStarted = UtcNow();
    activePEXQuestionStarted = activePEXGameStarted;
}

void SpecialPEXQuestionsMiniGame::CorrectTurn(const std::string& pexesoId) {
    ++pexesoCorrectTurns;
    stats.AddNumberOfTries(1);
    stats.NewQuestion();
    stats.AddCorrectAnswer(pexesoId);
    stats.AddNeededQuestionTime(WholeSecondsSince(activePEXQuestionStarted));
    activePEXQuestionStarted = UtcNow();
    VyhodnotStavHry();
}

// The time of the last match is left alone, so the next match's time includes the misses before
// it.
void SpecialPEXQuestionsMiniGame::IncorrectTurn() {
    stats.AddNumberOfTries(1);
    VyhodnotStavHry();
}

void SpecialPEXQuestionsMiniGame::VyhodnotStavHry() {
    PexesoGO& screen = PexesoGO::Instance();
    // Tested before the clock, so a last pair matched just as time runs out still wins.
    if (pexesoCorrectTurns == GV::PocetSpecialPexesoOtazok) {
        screen.UspesneUkonciHru(WhileRunning([this] { End(); }));
    } else if (screen.TimeIsUp()) {
        // The clock ran out while this turn was being judged.
        End();
    } else if (pexesoCorrectTurns == pairsInAHalf && !bolaDruhaPolkaZobrazena) {
        // A miss after the sixth match leaves the count at 6; without this flag it would clear the
        // new cards and deal them again.
        bolaDruhaPolkaZobrazena = true;
        screen.OdanimujAktualneKockyPrec(WhileRunning([this] { ZobrazPexeso(pairsInAHalf, false); }));
    } else {
        screen.ContinueCounter();
        SwitchInputOn();
    }
}

void SpecialPEXQuestionsMiniGame::ZobrazPexeso(int firstPair, bool animovatAjPrichodCasu) {
    PexesoGO::Instance().ShowPexeso(std::span(pexQuestionsWorkingCopy).subspan(firstPair, pairsInAHalf),
                                    animovatAjPrichodCasu);
}

void SpecialPEXQuestionsMiniGame::End() {
    UnSubscribeFromEvents();
    stats.AddTotalGameTime(WholeSecondsSince(activePEXGameStarted));
    Hub().SpecialPexesoQuestionsGameEnded(
        {.correct = pexesoCorrectTurns, .incorrect = AllPairs() - pexesoCorrectTurns});
}

} // namespace quorvex
