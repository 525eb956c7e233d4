/*
 * Defines the hub's events and the results that some of them carry. A part with news calls a
 * raising method, which hands its arguments unchanged to the matching event; parts that react
 * subscribe to that event through `Hub()`. The hub holds events and no game state, so a listener
 * learns only what the arguments say and has to fetch the rest itself. The raising methods do not
 * call one another, so news that concerns several events takes several calls.
 */
#pragma once

#include "core/Guid.h"
#include "platform/engine/Singleton.h"

#include <string>

namespace quorvex {

/// How a game of questions or of memory pairs ended.
struct GameResult {
    // Both counts start at zero, so a default result reads as a game without answers, not as an
    // abandoned one.
    int correct = 0;
    int incorrect = 0;
    bool livesRanOut = false;
    bool backRequested = false;

    // The values fill the fields in order of declaration: both counts -1, livesRanOut false,
    // backRequested true. Reordering the fields would change the meaning without a compile error.
    // No real count is -1, but code that adds counts up has to look at backRequested first.
    static constexpr GameResult Abandoned() { return {-1, -1, false, true}; }
};

/// How a travel puzzle ended.
struct TravelResult {
    bool win = false;
    int trojlevel_id = 0;
    bool livesRanOut = false;
    bool backRequested = false;

    // A win of false does not tell leaving from losing; backRequested does. The id is -1, not that
    // of the level left, so a listener that needs the level has to keep it from
    // OnTravelQuestionsGameStart.
    static constexpr TravelResult Abandoned() { return {false, -1, false, true}; }
};

// UNKNOWN comes first and is therefore zero, the value of a value-initialised status. It is
// neither of the other two, so "not CONNECTED" does not imply NOT_CONNECTED.
enum class NetworkStatusCode { UNKNOWN, CONNECTED, NOT_CONNECTED };

/// The hub through which parts of the game react to each other without knowing each other: one event for each piece
/// of news, and one method that raises it.
class EventManager : public Singleton<EventManager> {
public:
    // The main menu.
    Event<> OnMenuPlayClick;
    void MenuPlayClicked() const { OnMenuPlayClick.Raise(); }
    Event<> OnMenuStoreClick;
    void MenuStoreClicked() const { OnMenuStoreClick.Raise(); }
    Event<> OnMenuSettingsClick;
    void MenuSettingsClicked() const { OnMenuSettingsClick.Raise(); }
    Event<> OnMenuAchievementyClick;
    void MenuAchievementyClicked() const { OnMenuAchievementyClick.Raise(); }

    // The board, the economy and progress. The "IncrDecr" events carry the signed change.
    Event<> OnPocetNacitanychPolicokChange;
    void PocetNacitanychPolicokChanged() const { OnPocetNacitanychPolicokChange.Raise(); }
    Event<> OnCoinsChange;
    // No total is passed, so a listener that shows the coins has to read the new total itself.
    void CoinsChanged() const { OnCoinsChange.Raise(); }
    Event<int> OnCoinsIncrDecr;
    // A gain of 10 arrives as 10, a price of 20 as -20. This does not raise OnCoinsChange, so a
    // caller with news for both kinds of listener raises both.
    void CoinsIncredDecred(int incrDescr) const { OnCoinsIncrDecr.Raise(incrDescr); }
    Event<> OnDollarsChange;
    void DollarsChanged() const { OnDollarsChange.Raise(); }
    Event<int> OnDollarsIncrDecr;
    void DollarsIncredDecred(int incrDescr) const { OnDollarsIncrDecr.Raise(incrDescr); }
    Event<> OnPocetBasicOtazokChange;
    void PocetBasicOtazokChanged() const { OnPocetBasicOtazokChange.Raise(); }
    Event<> OnPocetSpecialOtazokChange;
    void PocetSpecialOtazokChanged() const { OnPocetSpecialOtazokChange.Raise(); }
    Event<> OnTravelQuestionAnswer;
    void TravelQuestionAnswered() const { OnTravelQuestionAnswer.Raise(); }
    Event<> OnLivesChange;
    void LivesChanged() const { OnLivesChange.Raise(); }
    Event<int> OnLivesIncrDecr;
    void LivesIncredDecred(int incrDescr) const { OnLivesIncrDecr.Raise(incrDescr); }

    // Hints: one was bought, or a game announces its price.
    Event<> OnHint5050Use;
    void Hint5050Used() const { OnHint5050Use.Raise(); }
    Event<> OnHint5050Reset;
    void Hint5050WasReset() const { OnHint5050Reset.Raise(); }
    Event<> OnHintMozogUse;
    void HintMozogUsed() const { OnHintMozogUse.Raise(); }
    Event<> OnHintCasUse;
    void HintCasUsed() const { OnHintCasUse.Raise(); }
    Event<> OnHintPismenkoUse;
    void HintPismenkoUsed() const { OnHintPismenkoUse.Raise(); }
    Event<int> OnHintMozogPriceSet;
    void HintMozogPriceWasSet(int cena) const { OnHintMozogPriceSet.Raise(cena); }
    Event<int> OnHintCasPriceSet;
    void HintCasPriceWasSet(int cena) const { OnHintCasPriceSet.Raise(cena); }
    Event<int> OnHintBombaPriceSet;
    void HintBombaPriceWasSet(int cena) const { OnHintBombaPriceSet.Raise(cena); }
    Event<int> OnHintPismenkoPriceSet;
    void HintPismenkoPriceWasSet(int cena) const { OnHintPismenkoPriceSet.Raise(cena); }

    // The basic field, and the bonus multiple-choice game, which shares its screen.
    Event<int> OnSpecialQuestionsInit;
    void SpecialQuestionsInited(int levelId) const { OnSpecialQuestionsInit.Raise(levelId); }
    Event<> OnBasicBasicQuestionsGameStart;
    void BasicBasicQuestionsGameStarted() const { OnBasicBasicQuestionsGameStart.Raise(); }
    Event<const GameResult&> OnBasicBasicQuestionsGameEnd;
    // The basic and the bonus game send the same type, so only the event tells a listener which
    // one ended. The result is a reference, possibly to a temporary such as
    // `GameResult::Abandoned()`, so a listener that needs it later has to copy it.
    void BasicBasicQuestionsGameEnded(const GameResult& result) const { OnBasicBasicQuestionsGameEnd.Raise(result); }
    Event<> OnSpecialBasicQuestionsGameStart;
    void SpecialBasicQuestionsGameStarted() const { OnSpecialBasicQuestionsGameStart.Raise(); }
    Event<const GameResult&> OnSpecialBasicQuestionsGameEnd;
    void SpecialBasicQuestionsGameEnded(const GameResult& result) const {
        OnSpecialBasicQuestionsGameEnd.Raise(result);
    }
    Event<> OnBasicQuestionCorrectClick;
    void BasicQuestionCorrectClicked() const { OnBasicQuestionCorrectClick.Raise(); }
    Event<> OnBasicQuestionIncorrectClick;
    void BasicQuestionIncorrectClicked() const { OnBasicQuestionIncorrectClick.Raise(); }

    // The true/false game. "True" and "False" tell whether the player was right.
    Event<> OnSpecialTFQuestionsGameStart;
    void SpecialTFQuestionsGameStarted() const { OnSpecialTFQuestionsGameStart.Raise(); }
    Event<const GameResult&> OnSpecialTFQuestionsGameEnd;
    void SpecialTFQuestionsGameEnded(const GameResult& result) const { OnSpecialTFQuestionsGameEnd.Raise(result); }
    Event<> OnSpecialTFQuestionTrueClick;
    void SpecialTFQuestionTrueClicked() const { OnSpecialTFQuestionTrueClick.Raise(); }
    Event<> OnSpecialTFQuestionFalseClick;
    void SpecialTFQuestionFalseClicked() const { OnSpecialTFQuestionFalseClick.Raise(); }

    // The memory game. Cards are named by the id of their pair.
    Event<> OnSpecialPexesoQuestionsGameStart;
    void SpecialPexesoQuestionsGameStarted() const { OnSpecialPexesoQuestionsGameStart.Raise(); }
    Event<const std::string&> OnSpecialPexesoQuestionsCorrectTurn;
    // One id is enough, because both cards of a found pair share it.
    void SpecialPexesoQuestionsCorrectTurned(const std::string& pexesoId) const {
        OnSpecialPexesoQuestionsCorrectTurn.Raise(pexesoId);
    }
    Event<const std::string&, const std::string&> OnSpecialPexesoQuestionsIncorrectTurn;
    // Cards that do not match belong to different pairs, so both ids are needed.
    void SpecialPexesoQuestionsIncorrectTurned(const std::string& pexesoId1, const std::string& pexesoId2) const {
        OnSpecialPexesoQuestionsIncorrectTurn.Raise(pexesoId1, pexesoId2);
    }
    Event<const GameResult&> OnSpecialPexesoQuestionsGameEnd;
    void SpecialPexesoQuestionsGameEnded(const GameResult& result) const {
        OnSpecialPexesoQuestionsGameEnd.Raise(result);
    }
    Event<> OnSpecialPexesoQuestionTimeout;
    // Carries no counts; those travel with OnSpecialPexesoQuestionsGameEnd, which this call does
    // not raise.
    void SpecialPexesoQuestionTimedout() const { OnSpecialPexesoQuestionTimeout.Raise(); }

    // The travel puzzle.
    Event<int> OnTravelQuestionsGameStart;
    void TravelQuestionsGameStarted(int trojlevel_id) const { OnTravelQuestionsGameStart.Raise(trojlevel_id); }
    Event<> OnTravelQuestionsCorrectLetterClick;
    void TravelQuestionsCorrectLetterClicked() const { OnTravelQuestionsCorrectLetterClick.Raise(); }
    Event<> OnTravelQuestionsIncorrectLetterClick;
    void TravelQuestionsIncorrectLetterClicked() const { OnTravelQuestionsIncorrectLetterClick.Raise(); }
    Event<int, int> OnTravelQuestionsUserAnswerChange;
    // The length typed so far comes first: 3 letters of a 7-letter answer arrive as (3, 7). Both
    // are `int`, so swapped arguments would still compile.
    void TravelQuestionsUserAnswerChanged(int userAnswerLength, int questionAnswerLength) const {
        OnTravelQuestionsUserAnswerChange.Raise(userAnswerLength, questionAnswerLength);
    }
    Event<const TravelResult&> OnTravelQuestionsGameEnd;
    void TravelQuestionsGameEnded(const TravelResult& result) const { OnTravelQuestionsGameEnd.Raise(result); }

    // The device and the application.
    Event<> OnSystemLanguageChange;
    void SystemLanguageChanged() const { OnSystemLanguageChange.Raise(); }
    Event<> OnBackButtonPress;
    // EventManagerGO raises this for the back key, and only while all three parts of its input
    // switch are on.
    void BackButtonPressed() const { OnBackButtonPress.Raise(); }
    Event<> OnAppPause;
    void AppPaused() const { OnAppPause.Raise(); }
    Event<> OnAppUnpause;
    void AppUnpaused() const { OnAppUnpause.Raise(); }

    // Dialogs, answered under the id of their request.
    Event<Guid> OnGenericMessageFinish;
    // Requests share this event, so a listener also hears of dialogs it did not open and has to
    // compare the id with its own before it acts.
    void GenericMessageFinished(Guid id) const { OnGenericMessageFinish.Raise(id); }
    Event<Guid, bool> OnYesNoMessageFinish;
    void YesNoMessageFinished(Guid id, bool result) const { OnYesNoMessageFinish.Raise(id, result); }
    Event<Guid, bool> OnUserPlatbaMessageFinish;
    void UserPlatbaMessageFinished(Guid id, bool result) const { OnUserPlatbaMessageFinish.Raise(id, result); }
    Event<Guid> OnUserPlatbaExtendedMessageFinish;
    // Unlike UserPlatbaMessageFinished, this passes no yes or no, only the id of the request that
    // is done.
    void UserPlatbaExtendedMessageFinished(Guid id) const { OnUserPlatbaExtendedMessageFinish.Raise(id); }

    // Services.
    Event<NetworkStatusCode> OnNetworkChange;
    void NetworkChanged(NetworkStatusCode newStatus) const { OnNetworkChange.Raise(newStatus); }
    Event<const std::string&> OnAnimationEventOccur;
    void AnimationEventOccured(const std::string& guid) const { OnAnimationEventOccur.Raise(guid); }
    Event<> OnDefaultRewardedAdsStatusChange;
    void DefaultRewardedAdsStatusChanged() const { OnDefaultRewardedAdsStatusChange.Raise(); }
    Event<> OnDefaultRewardedAdsEventOccur;
    void DefaultRewardedAdsEventOccured() const { OnDefaultRewardedAdsEventOccur.Raise(); }
};

/// Short for `EventManager::Instance()`.
inline EventManager& Hub() {
    return EventManager::Instance();
}

} // namespace quorvex
