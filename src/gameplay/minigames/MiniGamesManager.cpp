/*
 * Turns hub events into games, and their results into progress. A start event brings up the
 * screens and builds the game in its optional, replacing the previous one of that kind. The end
 * event unsubscribes the game, stores the result while the game can still be read, and plays the
 * way out. A basic field or bonus game that was left goes unscored. Bonus games take their
 * questions from the set made by SpecialQuestionsInit, so that event has to come before their
 * start events.
 */
#include "gameplay/minigames/MiniGamesManager.h"

#include "core/EventManagerGO.h"
#include "core/Extensions.h"
#include "core/GameManagerGO.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "gameplay/screens/BonusGO.h"
#include "gameplay/screens/RoundSummaries.h"
#include "persistence/BasicPoleStars.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "services/achievements/AchievementsValidator.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "services/stats/AnalyticsManager.h"
#include "ui/animation/AnimationManager.h"
#include "ui/screens/BackHandlers.h"
#include "ui/tutorials/TutorialsManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

namespace {

using Roots = GameManagerGO;

void PrepareForGame(SceneObject& screen) {
    Sounds().ChangeBGMusicDynamic("Default");
    Show(Roots::UIBGGObj(), Roots::PenezeStatsGObj(), screen);
}

// The way out of a field that was left: no summary follows. The screen and its window entry stay
// until the second transition ends.
void BasicBasicQuestionsMiniGameBackgroundAppSwipe() {
    Transitions().PlayHideBasicQuestionMoznostiClick(KeepInputOff());
    Transitions().PlayBasicQuestionBackgroundAppSwipeEndClick({.onEnd = [] {
        Hide(Roots::MoznostiObrazovkaGO(), Roots::UIBGGObj());
        SceneManager::Instance().RemoveActiveWindow(SceneData::BasicBasicQuestionString);
    }});
}

void ShowBasicSummary(const GameResult& result, bool won) {
    Hide(Roots::MoznostiObrazovkaGO());
    // The question's window entry goes before the summary adds its own at the start of its
    // transition.
    SceneManager::Instance().RemoveActiveWindow(SceneData::BasicBasicQuestionString);
    Show(Roots::BasicMoznostiSumarGObj());
    BasicMoznostiSumarGO::Instance().NastavVysledokBasicPolicka(result.correct, result.livesRanOut);

    const bool perfect = result.correct == GV::PocetBasicOtazokVJednejHre;
    // A full field shows one star more than its right answers: with four questions, four right
    // give 5 stars, but three right give 3.
    const int reward = perfect ? result.correct + 1 : result.correct;
    const UITextManager& texts = UITextManager::Instance();
    Transitions().PlayBasicMoznostiSumarIn(
        {.jeBonus = perfect,
         .jeVyhra = won,
         .stuhaText = texts.GetBasicQuestionSumarKratkyText(result.correct),
         .povzbudenie = texts.GetBasicQuestionSumarDlhyText(result.correct),
         .pocetHviezd = reward,
         .figures = {std::to_string(reward)}},
        {.onStart = [] { SceneManager::Instance().AddActiveWindow(SceneData::BasicBasicMoznostiSumarString); },
         .onEnd = [] { TutorialsManager::Instance().ZobrazTutorialBasicBasicQuestionGameSumar(); }});
}

void ShowBonusSummary(const GameResult& result, SceneObject& gameScreen) {
    const int uspesnost = MiniGamesManager::SuccessRate(result);
    const int pocetHviezd = MiniGamesManager::VypocitajPocetHviezd(uspesnost);
    const UITextManager& texts = UITextManager::Instance();
    // A win needs more right answers than wrong ones, so a tie counts as lost, and so does a game
    // without answers. The bonus look needs all five stars, which means a rate above 90.
    Transitions().PlaySpecialMinihraSumarIn(
        {.jeBonus = pocetHviezd == 5,
         .jeVyhra = result.incorrect < result.correct,
         .stuhaText = texts.GetSpecialMinihraSumarKratkyText(pocetHviezd),
         .povzbudenie = texts.GetSpecialMinihraSumarDlhyText(pocetHviezd),
         .pocetHviezd = pocetHviezd,
         .figures = {fmt::format("{}/{}", result.correct, result.correct + result.incorrect),
                     fmt::format("{}%", uspesnost)}},
        {.onStart = [] { SceneManager::Instance().AddActiveWindow(SceneData::SpecialMinihraSumarString); },
         .onEnd = [&gameScreen] { Hide(gameScreen); }});
}

/// The way on from a bonus game's last transition: to its summary or, if it was left, straight to the bonus screen.
Transition AfterBonusGame(const GameResult& result, SceneObject& gameScreen) {
    // The result is copied into the step, since the step may run after the end event's argument is
    // gone. The screen is held by reference and has to outlive the transitions.
    if (!result.backRequested)
        return KeepInputOff([result, &gameScreen] { ShowBonusSummary(result, gameScreen); });

    // The bonus screen is shown first and the game screen is hidden only when the transition ends,
    // so both are up while it plays.
    return KeepInputOff([&gameScreen] {
        Show(Roots::BonusObrazovkaGO());
        Transitions().PlayBonusIn({.onEnd = [&gameScreen] { Hide(gameScreen); }});
    });
}

DatabaseQuestionManager::SpecialQuestion ColumnOf(GV::SpecialMinihra kind) {
    using Column = DatabaseQuestionManager::SpecialQuestion;
    // Any kind other than the first two falls through to the Pexeso column, so a new kind needs
    // its own case here.
    return kind == GV::SpecialMinihra::MOZNOSTI ? Column::Moznosti
           : kind == GV::SpecialMinihra::TF     ? Column::Tf
                                                : Column::Pexeso;
}

} // namespace

MiniGamesManager::MiniGamesManager() {
    // The handlers are bound to this object. The subscriptions are its last member and are
    // therefore destroyed first, before the games that the handlers reach.
    const auto on = [this](auto& event, auto handler) { subscriptions.Add(event, std::bind_front(handler, this)); };
    using Self = MiniGamesManager;
    on(Hub().OnBasicBasicQuestionsGameStart, &Self::StartNewBasicBasicMiniGame);
    on(Hub().OnBasicBasicQuestionsGameEnd, &Self::BasicBasicQuestionsMiniGameEnd);
    on(Hub().OnSpecialQuestionsInit, &Self::SpecialQuestionsInit);
    on(Hub().OnSpecialBasicQuestionsGameStart, &Self::StartNewSpecialBasicMiniGame);
    on(Hub().OnSpecialBasicQuestionsGameEnd, &Self::SpecialBasicQuestionsMiniGameEnd);
    on(Hub().OnSpecialTFQuestionsGameStart, &Self::StartNewSpecialTFMiniGame);
    on(Hub().OnSpecialTFQuestionsGameEnd, &Self::SpecialTFQuestionsMiniGameEnd);
    on(Hub().OnSpecialPexesoQuestionsGameStart, &Self::StartNewSpecialPexesoMiniGame);
    on(Hub().OnSpecialPexesoQuestionsGameEnd, &Self::SpecialPexesoQuestionsMiniGameEnd);
    on(Hub().OnTravelQuestionsGameStart, &Self::TravelQuestionsMiniGameStart);
    on(Hub().OnTravelQuestionsGameEnd, &Self::TravelQuestionsMiniGameEnd);
}

int MiniGamesManager::SuccessRate(const GameResult& result) {
    // The check below keeps a game without answers from dividing by zero. Otherwise the rate is
    // rounded to the nearest whole number: 2 right and 1 wrong give 66.67, so 67.
    const int answers = result.correct + result.incorrect;
    return answers > 0
               ? static_cast<int>(std::lround(static_cast<float>(result.correct) * 100 / static_cast<float>(answers)))
               : 0;
}

int MiniGamesManager::VypocitajPocetHviezd(int uspesnost) {
    // One star for each threshold that is exceeded, not just reached: 70 passes 18, 36 and 54 and
    // gives 3 stars, 90 gives 4 and 91 gives 5.
    constexpr std::array thresholds{18, 36, 54, 72, 90};
    return static_cast<int>(
        std::ranges::count_if(thresholds, [uspesnost](int threshold) { return uspesnost > threshold; }));
}

void MiniGamesManager::StartNewBasicBasicMiniGame() {
    // Counted at the start, so a field that is left later is included here, though not in the
    // counts made by ScoreBasicField.
    AnalyticsManager::Instance().PocetZacatychBasicPolicokPlus(1);
    PrepareForGame(Roots::MoznostiObrazovkaGO());
    SceneManager::Instance().AddActiveWindow(SceneData::BasicBasicQuestionString);
    Hide(BasicBack::Instance().Object());
    Transitions().PlayBasicQuestionStartClick(KeepInputOff());
    activeBasicBasicQuestionsGame.emplace().StartNewGame();
}

void MiniGamesManager::BasicBasicQuestionsMiniGameEnd(const GameResult& result) {
    SwitchInputOff();
    // This also drops the game's waiting steps. The object itself stays, because ScoreBasicField
    // still reads its statistics and questions.
    activeBasicBasicQuestionsGame.value().UnSubscribeFromEvents();
    if (result.backRequested) {
        BasicBasicQuestionsMiniGameBackgroundAppSwipe();
        return;
    }

    // Running out of lives loses the field, however many answers were right.
    const bool won = !result.livesRanOut && result.correct >= GV::MinimumSpravnychBasicNaVyhru;
    ScoreBasicField(result, won);
    Transitions().PlayHideBasicQuestionMoznostiClick(KeepInputOff());
    Transitions().PlayBasicQuestionEndClick(
        {.onEnd = [result, won] { ShowBasicSummary(result, won); }, .zapnutEventSystem = !won});
}

void MiniGamesManager::ScoreBasicField(const GameResult& result, bool won) {
    const BasicBasicQuestionsMiniGame& game = activeBasicBasicQuestionsGame.value();
    AnalyticsManager& statistics = AnalyticsManager::Instance();
    // Counting the field checks the achievements for right answers, so its own come first.
    statistics.PocetVsetkychUspesnychBasicOdpovediPlus(result.correct);
    statistics.PocetUkoncenychBasicPolicokPlus(1);
    statistics.PocetVsetkychNeuspesnychBasicOdpovediPlus(result.incorrect);
    RemoteAnalyticsManager::Instance().BasicBasicMinihra(game.GameStats());
    // Every question has to be answered wrongly with a life still left. The dollar is handed over
    // as a callback and not added here.
    if (!result.livesRanOut && result.incorrect == GV::PocetBasicOtazokVJednejHre)
        AchievementsValidator::Instance().VyhodnotAchPreProfessionalTroll(
            result.incorrect, GV::PocetBasicOtazokVJednejHre, [] { Session().AddDollars(1); });

    if (won) {
        // Only a won field uses up its questions. After a loss they stay in the pool and can be
        // drawn again.
        game.RemoveUsedBasicBasicQuestions();
        // Has to happen before the star is set below, which takes this count as the field's
        // number: a win after 7 fields raises it to 8 and files the star under 8.
        Session().SetPocetZodpovedanychBasicPolicok(
            Extensions::SaturatingAdd(Session().PocetZodpovedanychBasicPolicok(), 1));
        statistics.PocetZodpovedanychBasicPolicokPlus(1);
        statistics.PriemernaUspesnostPriZodpovedanychBasicPolickachZmena(result.correct);
    } else {
        Sounds().ChangeBGMusicDynamic("Loose");
        statistics.PocetNezodpovedanychBasicPolicokPlus(1);
        statistics.PriemernaNeuspesnostPriNezodpovedanychBasicPolickachZmena(result.incorrect);
    }
    // A field keeps its first record, so after a loss this leaves the last won field's star alone.
    BasicPoleStars::Instance().SetBasicFieldsStarData(Session().PocetZodpovedanychBasicPolicok(),
                                                      result.correct == GV::PocetBasicOtazokVJednejHre);
}

void MiniGamesManager::SpecialQuestionsInit(int levelId) {
    const SystemLanguage language = SettingsManager::Instance().DisplayLanguage();
    // Opening the same level again in the same language keeps the present set. The test for an
    // empty optional comes first, as the other two read the set.
    if (!activeSpecialQuestions || activeSpecialQuestions->LevelId() != levelId ||
        activeSpecialQuestions->QuestionsLanguage() != language)
        activeSpecialQuestions.emplace(levelId, language);

    BonusGO::Instance().LevelInit(levelId);
    Show(Roots::UIBGGObj(), Roots::BackButtonGO(), Roots::BonusObrazovkaGO());
    Transitions().PlayShowBonusClick({.onEnd = [] {
        Hide(Roots::PenezeStatsGObj());
        TutorialsManager::Instance().ZobrazTutorialBonusSumar();
    }});
}

void MiniGamesManager::StartNewSpecialBasicMiniGame() {
    PrepareForGame(Roots::MoznostiObrazovkaGO());
    Show(BasicBack::Instance().Object());
    Transitions().PlaySpecialBasicQuestionStartClick(KeepInputOff([] { Hide(Roots::BonusObrazovkaGO()); }));
    // Taking the value throws if no bonus level has been opened, so a game is never built without
    // a question set.
    activeSpecialBasicQuestionsGame.emplace(activeSpecialQuestions.value().BasicQuestions()).StartNewGame();
}

void MiniGamesManager::StartNewSpecialTFMiniGame() {
    PrepareForGame(Roots::TFobrazovkaGO());
    // The game is built inside the step given to the transition, after the bonus screen is hidden,
    // whereas the multiple-choice game starts at once.
    Transitions().PlayBonusOut(KeepInputOff([this] {
        Hide(Roots::BonusObrazovkaGO());
        Transitions().PlayTrueFalseQuestionStartClick({});
        activeSpecialTFQuestionsGame.emplace(activeSpecialQuestions.value().TrueFalseQuestions()).StartNewGame();
    }));
}

void MiniGamesManager::StartNewSpecialPexesoMiniGame() {
    Hide(Roots::UvodnaObrazovkaGO());
    PrepareForGame(Roots::PexesoObrazovkaGO());
    Transitions().PlayBonusOut(KeepInputOff([this] {
        Hide(Roots::BonusObrazovkaGO());
        activeSpecialPexesoQuestionsGame.emplace(activeSpecialQuestions.value().PexesoQuestions()).StartNewGame();
    }));
}

void MiniGamesManager::SpecialBasicQuestionsMiniGameEnd(const GameResult& result) {
    activeSpecialBasicQuestionsGame.value().UnSubscribeFromEvents();
    // The same flag steers AfterBonusGame: a scored game goes on to the summary that
    // ScoreBonusGame fills, and one that was left skips both.
    if (!result.backRequested) {
        ScoreBonusGame(GV::SpecialMinihra::MOZNOSTI, result);
        RemoteAnalyticsManager::Instance().SpecialBasicMinihra(activeSpecialBasicQuestionsGame->GameStats());
    }
    Transitions().PlayHideBasicQuestionMoznostiClick(KeepInputOff());
    Transitions().PlaySpecialBasicQuestionEndClick(AfterBonusGame(result, Roots::MoznostiObrazovkaGO()));
}

void MiniGamesManager::SpecialTFQuestionsMiniGameEnd(const GameResult& result) {
    activeSpecialTFQuestionsGame.value().UnSubscribeFromEvents();
    if (!result.backRequested) {
        ScoreBonusGame(GV::SpecialMinihra::TF, result);
        RemoteAnalyticsManager::Instance().SpecialTFMinihra(activeSpecialTFQuestionsGame->GameStats());
    }
    Transitions().PlayHideTrueFalseMoznostiClick(KeepInputOff());
    Transitions().PlayTrueFalseQuestionEndClick(AfterBonusGame(result, Roots::TFobrazovkaGO()));
}

void MiniGamesManager::SpecialPexesoQuestionsMiniGameEnd(const GameResult& result) {
    activeSpecialPexesoQuestionsGame.value().UnSubscribeFromEvents();
    if (!result.backRequested) {
        ScoreBonusGame(GV::SpecialMinihra::PEXESO, result);
        RemoteAnalyticsManager::Instance().SpecialPEXMinihra(activeSpecialPexesoQuestionsGame->GameStats());
    }
    Transitions().PlayPexesoKockyOut(true, AfterBonusGame(result, Roots::PexesoObrazovkaGO()));
}

void MiniGamesManager::ScoreBonusGame(GV::SpecialMinihra kind, const GameResult& result) {
    // Stores the number of right answers in the column for this kind of game, under the level that
    // was opened last.
    Database().SetSpecialQuestionsAsAnswered(activeSpecialQuestions.value().LevelId(), ColumnOf(kind), result.correct);
    // Raised after the write, so that listeners who read the database find the new number.
    Hub().PocetSpecialOtazokChanged();
    Show(Roots::SpecialMinihraSumarGObj());
    // The rule for a win has to stay the same as in ShowBonusSummary, or the summary would
    // contradict itself.
    SpecialMinihraSumarGO::Instance().NastavVysledokSpecialMinihry(kind, result.correct + result.incorrect,
                                                                   result.incorrect < result.correct);
}

void MiniGamesManager::TravelQuestionsMiniGameStart(int trojlevel_id) {
    Hide(Roots::SumarObrazovkaGO());
    PrepareForGame(Roots::PismenkaObrazovkaGO());
    Transitions().PlayPismenkovaPowupsIn(KeepInputOff());
    activeTravelQuestionsGame.emplace(trojlevel_id, TravelQuestions::Instance().GetRandomTravelQuestion())
        .StartNewGame();
}

void MiniGamesManager::TravelQuestionsMiniGameEnd(const TravelResult& result) {
    TravelQuestionsMiniGame& game = activeTravelQuestionsGame.value();
    game.UnSubscribeFromEvents();
    // Leaving only skips the analytics. The win is tested separately, and the screen change below
    // happens in every case.
    if (!result.backRequested)
        RemoteAnalyticsManager::Instance().TravelMinihra(game.GameStats());
    if (result.win) {
        // The question is taken out before the event, so listeners hear of the win after the
        // removal has been asked for.
        TravelQuestions::Instance().RemoveTravelQuestion(result.trojlevel_id, game.OriginalTravelQuestion());
        Hub().TravelQuestionAnswered();
    }
    Show(Roots::SumarObrazovkaGO());
    Transitions().PlayShowSumarClick(false, {.onEnd = [] { Hide(Roots::PismenkaObrazovkaGO()); }});
}

} // namespace quorvex
