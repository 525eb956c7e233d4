#pragma once

#include "core/GV.h"
#include "core/PreferenceFlag.h"
#include "core/UILanguageSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// Explains the game in eleven short chains of notices, each shown until it has been read to its end once.
/// A tutorial that is not due runs its end callback at once.
class TutorialsManager : public Singleton<TutorialsManager> {
public:
    /// Greets a new player and asks whether they want the other tutorials.
    void ZobrazPrvotneTutorialUvitanie(const Action& onEnd = {});

    // The screens behind the menu.
    void ZobrazTutorialNastavenia(const Action& onEnd = {});
    void ZobrazTutorialObchod(const Action& onEnd = {});
    void ZobrazTutorialUniverzita(const Action& onEnd = {});
    void ZobrazTutorialAchievementy(const Action& onEnd = {});

    // The board and its games.
    /// `onTutorialSuccessfulEnd` runs, first, only if the tutorial was shown.
    void ZobrazTutorialFirstGamePlay(const Action& onGenericEnd, const Action& onTutorialSuccessfulEnd);
    void ZobrazTutorialFirstBonusUnlock(const Action& onEnd);
    void ZobrazTutorialBasicBasicQuestionGame(const Action& onEnd);
    void ZobrazTutorialBasicBasicQuestionGameSumar(const Action& onEnd = {});
    void ZobrazTutorialBonusSumar(const Action& onEnd = {});
    void ZobrazTutorialTrojlevelSumar(const Action& onEnd = {});

    /// Asks first. Yes makes every tutorial but the welcome due again, and no turns them all off.
    void ResetniStavVsetkychTutorialov(const Action& onYes);

private:
    using Pages = std::vector<std::string UILanguageSO::*>;

    /// One flag of the preferences that starts out on.
    struct Flag : PreferenceFlag {
        explicit Flag(const char* key) : PreferenceFlag(key, GV::DefaultTutorialsEnabled) {}
    };

    bool IsDue(const Flag& tutorial) const { return suTutorialneSpravyPovolene.Get() && tutorial.Get(); }
    void Offer(Flag& tutorial, Pages pages, const Action& onEnd);
    static void ShowPages(Pages pages, const Action& onEnd);
    void AnswerWelcome(bool wantsTutorials, const Action& onEnd);

    Flag suTutorialneSpravyPovolene{"suTutorialneSpravyPovolene"};
    Flag uvodnaObrazovka{"mozemUkazatTutorialUvodnaObrazovka"};
    Flag nastavenia{"mozemUkazatTutorialNastavenia"};
    Flag obchod{"mozemUkazatTutorialObchod"};
    Flag univerzita{"mozemUkazatTutorialUniverzita"};
    Flag achievementy{"mozemUkazatTutorialAchievementy"};
    Flag firstGamePlay{"mozemUkazatTutorialFirstGamePlay"};
    Flag firstBonusUnlock{"mozemUkazatTutorialFirstBonusUnlock"};
    Flag basicBasicQuestionGame{"mozemUkazatTutorialBasicBasicQuestionGame"};
    Flag basicBasicQuestionGameSumar{"mozemUkazatTutorialBasicBasicQuestionGameSumar"};
    Flag bonusSumar{"mozemUkazatTutorialBonusSumar"};
    Flag trojlevelSumar{"mozemUkazatTutorialTrojlevelSumar"};
};

/// The tutorials' place in the main scene.
class TutorialsManagerGO : public Component, public ComponentSingleton<TutorialsManagerGO> {
public:
    static TutorialsManager& Manager() { return TutorialsManager::Instance(); }
};

} // namespace quorvex
