/*
 * Shows tutorials as chains of notices, each guarded by its own flag and by a master switch. Most
 * methods only pass a flag and its pages to Offer, which either runs the end callback at once or
 * lets ShowPages put up the pages in turn and then clears the flag. The welcome goes its own way,
 * because it ends in a question whose answer sets the master switch. The end callback is carried
 * through every step, so callers can continue from it whether or not anything was shown.
 */
#include "ui/tutorials/TutorialsManager.h"

#include "core/UITextManager.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "ui/dialogs/NotificationManager.h"

namespace quorvex {

namespace {

using T = UILanguageSO;

} // namespace

void TutorialsManager::ZobrazPrvotneTutorialUvitanie(const Action& onEnd) {
    if (!IsDue(MozemUkazatTutorialUvodnaObrazovka)) {
        RunIfSet(onEnd);
        return;
    }
    // The welcome flag is cleared only in AnswerWelcome, so a player who leaves before answering
    // is greeted again.
    ShowPages({&T::tutUvitanie1}, [this, onEnd] {
        NotificationManager::Instance().ShowYesNoMessageToUser(
            Texts().tutUvitanie2, [this, onEnd] { AnswerWelcome(true, onEnd); },
            [this, onEnd] { AnswerWelcome(false, onEnd); });
    });
}

void TutorialsManager::ZobrazTutorialNastavenia(const Action& onEnd) {
    Offer(MozemUkazatTutorialNastavenia, {&T::tutNastavenia1, &T::tutNastavenia2}, onEnd);
}

void TutorialsManager::ZobrazTutorialObchod(const Action& onEnd) {
    Offer(MozemUkazatTutorialObchod, {&T::tutObchod1, &T::tutObchod2}, onEnd);
}

void TutorialsManager::ZobrazTutorialUniverzita(const Action& onEnd) {
    Offer(MozemUkazatTutorialUniverzita, {&T::tutUniverzita1, &T::tutUniverzita2}, onEnd);
}

void TutorialsManager::ZobrazTutorialAchievementy(const Action& onEnd) {
    Offer(MozemUkazatTutorialAchievementy, {&T::tutAchievementy1, &T::tutAchievementy2}, onEnd);
}

void TutorialsManager::ZobrazTutorialFirstGamePlay(const Action& onGenericEnd, const Action& onTutorialSuccessfulEnd) {
    Offer(MozemUkazatTutorialFirstGamePlay, {&T::tutFirstGameplay1, &T::tutFirstGameplay2},
          [=, shown = IsDue(MozemUkazatTutorialFirstGamePlay)] {
              if (shown)
                  RunIfSet(onTutorialSuccessfulEnd);
              RunIfSet(onGenericEnd);
          });
}

void TutorialsManager::ZobrazTutorialFirstBonusUnlock(const Action& onEnd) {
    Offer(MozemUkazatTutorialFirstBonusUnlock, {&T::tutFirstBonusUnlock1}, onEnd);
}

void TutorialsManager::ZobrazTutorialBasicBasicQuestionGame(const Action& onEnd) {
    Offer(MozemUkazatTutorialBasicBasicQuestionGame, {&T::tutBBQ1, &T::tutBBQ2, &T::tutBBQ3}, onEnd);
}

void TutorialsManager::ZobrazTutorialBasicBasicQuestionGameSumar(const Action& onEnd) {
    Offer(MozemUkazatTutorialBasicBasicQuestionGameSumar, {&T::tutBBQSumar1, &T::tutBBQSumar2}, onEnd);
}

void TutorialsManager::ZobrazTutorialBonusSumar(const Action& onEnd) {
    Offer(MozemUkazatTutorialBonusSumar,
          {&T::tutBonus1, &T::tutBonus2, &T::tutBonus3, &T::tutBonus4, &T::tutBonus5, &T::tutBonus6, &T::tutBonus7},
          onEnd);
}

void TutorialsManager::ZobrazTutorialTrojlevelSumar(const Action& onEnd) {
    Offer(MozemUkazatTutorialTrojlevelSumar, {&T::tutTQSumar1, &T::tutTQSumar2}, onEnd);
}

void TutorialsManager::ResetniStavVsetkychTutorialov(const Action& onYes) {
    const auto reset = [this, onYes] {
        // The question just answered replaces the welcome's, so that one stays off. The master
        // switch is in the list below because the other flags have no effect without it.
        MozemUkazatTutorialUvodnaObrazovka.Set(false);
        for (PreferenceFlag* flag :
             {&MozemUkazovatTutorialneSpravy, &MozemUkazatTutorialNastavenia, &MozemUkazatTutorialObchod,
              &MozemUkazatTutorialUniverzita, &MozemUkazatTutorialAchievementy, &MozemUkazatTutorialFirstGamePlay,
              &MozemUkazatTutorialFirstBonusUnlock, &MozemUkazatTutorialBasicBasicQuestionGame,
              &MozemUkazatTutorialBasicBasicQuestionGameSumar, &MozemUkazatTutorialBonusSumar,
              &MozemUkazatTutorialTrojlevelSumar})
            flag->Set(true);
        RunIfSet(onYes);
    };
    // The individual flags keep their values here; the master switch alone silences them.
    const auto turnOff = [this] { MozemUkazovatTutorialneSpravy.Set(false); };
    NotificationManager::Instance().ShowYesNoMessageToUser(Texts().tutNastaveniaReset1, reset, turnOff);
}

void TutorialsManager::Offer(PreferenceFlag& tutorial, Pages pages, const Action& onEnd) {
    if (!IsDue(tutorial)) {
        RunIfSet(onEnd);
        return;
    }
    // The flag is held by reference and must outlive the notices, which the manager's own members
    // do. It is cleared only after the last page, so a chain broken off starts again from its
    // first page next time, and before `onEnd`, so that the callback already sees this tutorial as
    // read.
    ShowPages(std::move(pages), [&tutorial, onEnd] {
        tutorial.Set(false);
        RunIfSet(onEnd);
    });
}

void TutorialsManager::ShowPages(Pages pages, const Action& onEnd) {
    if (pages.empty()) {
        RunIfSet(onEnd);
        return;
    }
    // Each notice carries the pages after it. Three pages go as 1 with {2, 3}, 2 with {3}, then 3
    // with an empty list, whose call runs `onEnd`. The list and callback are copied because this
    // call has returned by the time a notice ends.
    const auto rest = [rest = Pages(pages.begin() + 1, pages.end()), onEnd] { ShowPages(rest, onEnd); };
    NotificationManager::Instance().ShowGenericMessageToUser(Texts().*pages.front(), GV::TutorialOznamTimeDownCounter,
                                                             rest);
}

void TutorialsManager::AnswerWelcome(bool wantsTutorials, const Action& onEnd) {
    MozemUkazovatTutorialneSpravy.Set(wantsTutorials);
    MozemUkazatTutorialUvodnaObrazovka.Set(false);
    if (wantsTutorials) {
        RemoteAnalyticsManager::Instance().ZaciatocnePrijatieTutorialov();
        RunIfSet(onEnd);
    } else {
        RemoteAnalyticsManager::Instance().ZaciatocneOdmietnutieTutorialov();
        // Goes straight to ShowPages, since Offer would refuse it now that the master switch is
        // off.
        ShowPages({&T::tutUvitanie3}, onEnd);
    }
}

} // namespace quorvex
