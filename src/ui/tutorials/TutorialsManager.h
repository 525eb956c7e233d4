#pragma once

#include "core/GV.h"
#include "core/PreferenceFlag.h"
#include "core/UILanguageSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The preference keys of the tutorials.
struct TutorialsData {
    static constexpr auto SuTutorialneSpravyPovoleneString = "suTutorialneSpravyPovolene";
    static constexpr auto MozemUkazatTutorialUvodnaObrazovkaString = "mozemUkazatTutorialUvodnaObrazovka";
    static constexpr auto MozemUkazatTutorialNastaveniaString = "mozemUkazatTutorialNastavenia";
    static constexpr auto MozemUkazatTutorialObchodString = "mozemUkazatTutorialObchod";
    static constexpr auto MozemUkazatTutorialUniverzitaString = "mozemUkazatTutorialUniverzita";
    static constexpr auto MozemUkazatTutorialAchievementyString = "mozemUkazatTutorialAchievementy";
    static constexpr auto MozemUkazatTutorialFirstGamePlayString = "mozemUkazatTutorialFirstGamePlay";
    static constexpr auto MozemUkazatTutorialFirstBonusUnlockString = "mozemUkazatTutorialFirstBonusUnlock";
    static constexpr auto MozemUkazatTutorialBasicBasicQuestionGameString = "mozemUkazatTutorialBasicBasicQuestionGame";
    static constexpr auto MozemUkazatTutorialBasicBasicQuestionGameSumarString =
        "mozemUkazatTutorialBasicBasicQuestionGameSumar";
    static constexpr auto MozemUkazatTutorialBonusSumarString = "mozemUkazatTutorialBonusSumar";
    static constexpr auto MozemUkazatTutorialTrojlevelSumarString = "mozemUkazatTutorialTrojlevelSumar";
};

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

    /// The master switch: while it is off no tutorial is due.
    PreferenceFlag MozemUkazovatTutorialneSpravy{TutorialsData::SuTutorialneSpravyPovoleneString,
                                                 GV::DefaultTutorialsEnabled};
    // Each is on until its tutorial has been read.
    PreferenceFlag MozemUkazatTutorialUvodnaObrazovka{TutorialsData::MozemUkazatTutorialUvodnaObrazovkaString, true};
    PreferenceFlag MozemUkazatTutorialNastavenia{TutorialsData::MozemUkazatTutorialNastaveniaString, true};
    PreferenceFlag MozemUkazatTutorialObchod{TutorialsData::MozemUkazatTutorialObchodString, true};
    PreferenceFlag MozemUkazatTutorialUniverzita{TutorialsData::MozemUkazatTutorialUniverzitaString, true};
    PreferenceFlag MozemUkazatTutorialAchievementy{TutorialsData::MozemUkazatTutorialAchievementyString, true};
    PreferenceFlag MozemUkazatTutorialFirstGamePlay{TutorialsData::MozemUkazatTutorialFirstGamePlayString, true};
    PreferenceFlag MozemUkazatTutorialFirstBonusUnlock{TutorialsData::MozemUkazatTutorialFirstBonusUnlockString, true};
    PreferenceFlag MozemUkazatTutorialBasicBasicQuestionGame{
        TutorialsData::MozemUkazatTutorialBasicBasicQuestionGameString, true};
    PreferenceFlag MozemUkazatTutorialBasicBasicQuestionGameSumar{
        TutorialsData::MozemUkazatTutorialBasicBasicQuestionGameSumarString, true};
    PreferenceFlag MozemUkazatTutorialBonusSumar{TutorialsData::MozemUkazatTutorialBonusSumarString, true};
    PreferenceFlag MozemUkazatTutorialTrojlevelSumar{TutorialsData::MozemUkazatTutorialTrojlevelSumarString, true};

private:
    using Pages = std::vector<std::string UILanguageSO::*>;

    bool IsDue(const PreferenceFlag& tutorial) const { return MozemUkazovatTutorialneSpravy.Get() && tutorial.Get(); }
    void Offer(PreferenceFlag& tutorial, Pages pages, const Action& onEnd);
    static void ShowPages(Pages pages, const Action& onEnd);
    void AnswerWelcome(bool wantsTutorials, const Action& onEnd);
};

/// The tutorials' place in the main scene.
class TutorialsManagerGO : public Component, public ComponentSingleton<TutorialsManagerGO> {
public:
    static TutorialsManager& Manager() { return TutorialsManager::Instance(); }
};

} // namespace quorvex
