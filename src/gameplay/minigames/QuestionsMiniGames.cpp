/*
 * Runs rounds of questions as a loop. A random question is picked from those still open and shown
 * with its time limit, and the screen's right or wrong event then records the verdict, takes the
 * question out and either goes on or ends. The derived games supply the screen, the hint prices,
 * the end event and the stats, and the basic one also takes lives and can stop early. StartNewGame
 * has to run before the first answer arrives, because the handlers read the active question that
 * DisplayQuestion sets.
 */
#include "gameplay/minigames/QuestionsMiniGames.h"

#include "core/EventManagerGO.h"
#include "core/GV.h"
#include "core/Randomer.h"
#include "core/SceneManager.h"
#include "gameplay/minigames/BasicQuestions.h"
#include "gameplay/screens/QuestionScreen.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "services/stats/AnalyticsManager.h"

namespace quorvex {

namespace {

/// Every answer of the record counts, also the one that the screen leaves out.
std::chrono::seconds TimeLimit(const Question& question) {
    // The limit grows out of all the text to be read, joined by single spaces: a question "Q" with
    // answers "A" and "B" is measured as "Q A B".
    std::string toRead = question.QuestionText();
    for (const Answer& answer : question.Answers())
        toRead += ' ' + answer.AnswerText();
    return GV::CasOtazky(toRead);
}

} // namespace

// The total is read from workingCopy after the move, which works because workingCopy is declared
// before vsetkyOtazky. Swapping the two fields would read an unfilled list.
QuestionsMiniGame::QuestionsMiniGame(QuestionList<Question> questions, const Rules& rules)
    : rules(rules), workingCopy(std::move(questions)), vsetkyOtazky(static_cast<int>(workingCopy.size())) {
    Listen(rules.screen.AnsweredWrong(), [this] { RecordAnswer(false); });
    Listen(rules.screen.AnsweredRight(), [this] { RecordAnswer(true); });
    ChargeHints();
}

void QuestionsMiniGame::StartNewGame() {
    Hub().HintMozogPriceWasSet(rules.prices.mozog());
    Hub().HintCasPriceWasSet(rules.prices.cas());
    // A null function means that the game has no 50:50. Calling it would crash, hence the same
    // test in ChargeHints.
    if (rules.prices.bomba)
        Hub().HintBombaPriceWasSet(rules.prices.bomba());
    DisplayQuestion();
}

void QuestionsMiniGame::GoOn() {
    rules.screen.HideQuestion(WhileRunning([this] { DisplayQuestion(); }));
}

void QuestionsMiniGame::End(const GameResult& result) {
    UnSubscribeFromEvents();
    rules.screen.StopCounter();
    rules.ended.Raise(result);
}

// Needs at least one open question; RecordAnswer keeps to this by ending the game once the list is
// empty. The number shown comes from the score: after one right and one wrong answer it is 1 + 1 +
// 1 = 3.
void QuestionsMiniGame::DisplayQuestion() {
    Record().NewQuestion();
    activeQuestion = Randomer::Instance().Pick(workingCopy);
    activeQuestionTime = TimeLimit(*activeQuestion);
    activeQuestionStarted = UtcNow();
    rules.screen.DisplayQuestion(*activeQuestion, activeQuestionTime, score.correct + score.incorrect + 1,
                                 vsetkyOtazky);
}

void QuestionsMiniGame::RecordAnswer(bool isCorrect) {
    if (isCorrect)
        Record().AddCorrectAnswer(activeQuestion->QuestionId());
    else
        Record().AddIncorrectAnswer(activeQuestion->QuestionId());
    Record().AddCalculatedQuestionTime(static_cast<int>(activeQuestionTime.count()));
    Record().AddNeededQuestionTime(WholeSecondsSince(activeQuestionStarted));
    // Only the list lets go of the question here; activeQuestion still holds it until the next
    // pick.
    std::erase(workingCopy, activeQuestion);

    ++(isCorrect ? score.correct : score.incorrect);
    // The penalty comes before the test for an empty list, so a wrong last answer costs a life
    // too. GoOn is not called then, and the game ends with its plain score even at zero lives.
    if (!isCorrect)
        WrongAnswer();
    if (workingCopy.empty())
        End(score);
    else
        GoOn();
}

// Runs in the base constructor, where the pure virtual Record() must not be called yet, so that
// call waits inside the handler until a hint is used. The handler copies the function pointers, as
// the parameters of charge are gone by then.
void QuestionsMiniGame::ChargeHints() {
    const auto charge = [this](Event<>& used, int (*price)(), void (AnalyticsManager::*count)(int),
                               void (QuestionGameStats::*note)(int)) {
        Listen(used, [this, price, count, note] {
            Session().AddCoins(-price());
            (AnalyticsManager::Instance().*count)(1);
            (Record().*note)(1);
        });
    };
    using Stats = QuestionGameStats;
    if (rules.prices.bomba)
        charge(Hub().OnHint5050Use, rules.prices.bomba, &AnalyticsManager::PocetPouzitiHintuBombaPlus,
               &Stats::AddHint5050Usage);
    charge(Hub().OnHintCasUse, rules.prices.cas, &AnalyticsManager::PocetPouzitiHintuCasPlus, &Stats::AddHintCasUsage);
    charge(Hub().OnHintMozogUse, rules.prices.mozog, &AnalyticsManager::PocetPouzitiHintuMozogPlus,
           &Stats::AddHintMozogUsage);
}

// Delegates so that a single draw fills both the playing list and the kept list.
BasicBasicQuestionsMiniGame::BasicBasicQuestionsMiniGame()
    : BasicBasicQuestionsMiniGame(BasicQuestions::Instance().GetFourBasicQuestions()) {}

// The base is built first and copies the list, so moving drawn into the member afterwards is fine.
// The kept list is needed because play empties the working one.
BasicBasicQuestionsMiniGame::BasicBasicQuestionsMiniGame(QuestionList<BasicQuestion> drawn)
    : QuestionsMiniGame({drawn.begin(), drawn.end()},
                        {.screen = BasicQuestionGO::Instance(),
                         .prices = {GV::CenaHintuMozogBasic, GV::CenaHintuCasBasic, GV::CenaHintuBombaBasic},
                         .ended = Hub().OnBasicBasicQuestionsGameEnd}),
      originalBasicQuestions(std::move(drawn)) {
    Listen(Hub().OnAppPause, [this] { AppPause(); });
}

void BasicBasicQuestionsMiniGame::RemoveUsedBasicBasicQuestions() const {
    BasicQuestions::Instance().RemoveBasicQuestions(originalBasicQuestions);
}

void BasicBasicQuestionsMiniGame::WrongAnswer() {
    Session().AddLives(-1);
}

// A refill comes back through this method, so the lives are tested again before the next question
// is shown.
void BasicBasicQuestionsMiniGame::GoOn() {
    if (Session().Lives() > 0) {
        QuestionsMiniGame::GoOn();
        return;
    }
    stats.AddLivesRanOut(1);
    const auto refilled = [this] {
        stats.AddLivesRefill(1);
        GoOn();
    };
    OfferLife(refilled, [this] { PredcasneUkonciHru(); });
}

void BasicBasicQuestionsMiniGame::PredcasneUkonciHru() {
    End({.correct = Score().correct, .incorrect = Score().incorrect, .livesRanOut = true});
}

void BasicBasicQuestionsMiniGame::AppPause() {
    // A pause is ignored while input is off or a modal window is up, and the game then stays as it
    // is.
    if (EventManagerGO::Instance().AcceptsInput() && !SceneManager::Instance().IsModalWindowShowing())
        End(GameResult::Abandoned());
}

SpecialBasicQuestionsMiniGame::SpecialBasicQuestionsMiniGame(const QuestionList<BasicQuestion>& specialBasicQuestions)
    : QuestionsMiniGame({specialBasicQuestions.begin(), specialBasicQuestions.end()},
                        {.screen = BasicQuestionGO::Instance(),
                         .prices = {GV::CenaHintuMozogSpecial, GV::CenaHintuCasSpecial, GV::CenaHintuBombaSpecial},
                         .ended = Hub().OnSpecialBasicQuestionsGameEnd}) {}

SpecialTFQuestionsMiniGame::SpecialTFQuestionsMiniGame(const QuestionList<TrueFalseQuestion>& specialTfQuestions)
    : QuestionsMiniGame({specialTfQuestions.begin(), specialTfQuestions.end()},
                        {.screen = TrueFalseGO::Instance(),
                         .prices = {GV::CenaHintuMozogSpecial, GV::CenaHintuCasSpecial, nullptr},
                         .ended = Hub().OnSpecialTFQuestionsGameEnd}) {}

} // namespace quorvex
