/*
 * Turns a requested screen change into tweens on the animation containers. An operation makes a
 * Run from its Transition, starts its tweens side by side and gives the end callback to one of
 * them, so it ends with that tween and does not wait for the others. Steps that must follow one
 * another are nested in end callbacks, as in ResultIn and the mascot dialogs. The money bar, back
 * button and background are shared between operations, so one that moves them relies on a
 * counterpart to put them back.
 */
#include "ui/animation/AnimationManager.h"

#include "core/EventManagerGO.h"
#include "core/GameManagerGO.h"
#include "core/ScreenFit.h"
#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "ui/animation/AnimationLoadingCont.h"
#include "ui/animation/AnimationsPeneteStatsCont.h"
#include "ui/animation/QuestionPanels.h"
#include "ui/animation/ResultPanels.h"

namespace quorvex {

namespace {

// Equal to the slide time in AnimationLoadingCont, so the background fades while the overlay
// moves. Change the two together.
constexpr Seconds loadingFadeTime = 400ms;

/// One playing of an operation. Making it blocks input, if asked; it hands out the callbacks for the operation's
/// first and last step, and the last step's keep the input held.
class Run {
public:
    // Copies what it needs out of the transition, because the callbacks can run after the caller's
    // temporary Transition has gone.
    explicit Run(const Transition& transition) : onStart(transition.onStart) {
        // Counted at the very start, so an end callback that chains an operation has raised the
        // number even if it throws afterwards.
        ++started;
        InputHold hold;
        // Without `vypnutEventSystem` the switch is left as it stands and no hold is taken.
        // `finish` may still switch input on, since `zapnutEventSystem` is read separately.
        if (transition.vypnutEventSystem) {
            SwitchInputOff();
            hold = Engine::Current().HoldInput();
        }
        // The captured hold lives as long as some copy of `finish` does, so a tween that keeps its
        // callback after the end keeps the hold too.
        finish = [hold, onEnd = transition.onEnd, release = transition.zapnutEventSystem] {
            // Read before `onEnd` runs, for comparison if it throws. Say the count is 7 and the
            // transition came from KeepInputOff: if `onEnd` throws without making a Run, it is
            // still 7 and input is switched on here. If it made one first, the count is 8 and
            // switching on is left to that operation.
            const long startedBefore = started;
            // A caller's failure is logged further up; the game must not stop answering because of it. A chain that
            // fails before its next step has started leaves nobody else to switch input back on.
            try {
                RunIfSet(onEnd);
            } catch (...) {
                if (release || started == startedBefore)
                    SwitchInputOn();
                throw;
            }
            // Comes after `onEnd`, so input is still off while the caller's code runs. It also
            // undoes the switch-off of an operation chained there, which is why a chaining caller
            // clears `zapnutEventSystem`.
            if (release)
                SwitchInputOn();
        };
    }

    // Goes to one tween only, with Last going to another. A second tween given this would run the
    // caller's `onStart` again.
    Callbacks First() const { return {onStart, {}}; }
    // Carries no `finish`, so `next` has to pass Last on to a later tween. Otherwise `onEnd` is
    // not called and input is not switched back on.
    Callbacks FirstThen(Action next) const { return {onStart, std::move(next)}; }
    Callbacks Last() const { return {{}, finish}; }
    // For an operation that reports through a single tween. The callbacks are copies, so a
    // temporary Run can be destroyed before they are called.
    Callbacks Both() const { return {onStart, finish}; }

private:
    /// How many operations have been played, so that a failed end callback can tell whether it chained one.
    static inline long started = 0;

    Action onStart;
    Action finish;
};

// These name the Instance functions, not the objects, so the container is looked up at each use
// and nothing is fetched during static initialisation.
constexpr auto Background = AnimationsBGCont::Instance;
constexpr auto BackButton = AnimationsBackCont::Instance;
constexpr auto AchievementsButton = AnimationsAchievementyGombikCont::Instance;
constexpr auto MoneyBar = AnimationsPeneteStatsCont::Instance;
constexpr auto Menu = AnimationsUvodnaObrazovkaCont::Instance;
constexpr auto Shop = AnimationsObchodCont::Instance;
constexpr auto University = AnimationsUniverzitaCont::Instance;
constexpr auto Settings = AnimationsNastaveniaCont::Instance;
constexpr auto Achievements = AnimationsAchievementyCont::Instance;
constexpr auto BlockSummary = AnimationsSumarLeveluCont::Instance;
constexpr auto Bonus = AnimationsBonusCont::Instance;
constexpr auto MultipleChoice = AnimationsMoznostiCont::Instance;
constexpr auto TrueFalse = AnimationsTrueFalseCont::Instance;
constexpr auto Letters = AnimationsPismenkovaCont::Instance;
constexpr auto Loading = AnimationLoadingCont::Instance;

// With the cutout flag set, the bar is not moved to either side. MoneyBarToRight has the same
// check, so going to a screen and back stays symmetrical.
void MoneyBarToLeft() {
    if (!SafeAreaManager::JeIOSNotchCutout)
        MoneyBar().PlayPenezeToLavo();
}

void MoneyBarToRight() {
    if (!SafeAreaManager::JeIOSNotchCutout)
        MoneyBar().PlayPenezeToPravo();
}

/// The back button comes in at one corner and the achievements button leaves by the other, the money bar between them.
void CornersAwayFromMenu() {
    // None of the three gets a callback, so the operation's end does not depend on them.
    BackButton().PlayBackIn();
    MoneyBarToRight();
    AchievementsButton().PlayAchievementyGombikOut();
}

// The reverse of CornersAwayFromMenu, with the menu coming in as well. The menu alone takes the
// callbacks, so the menu's arrival is what ends the operation.
void BackToMenu(Callbacks callbacks) {
    BackButton().PlayBackOut();
    MoneyBarToLeft();
    AchievementsButton().PlayAchievementyGombikIn();
    Menu().PlayUvodnaObrazovkaIn(std::move(callbacks));
}

// The steps are written last to first, because each lambda captures the one that follows it. They
// play as panel, stars, texts and buttons: with `pocetHviezd` at 2, PlaySumarIn ends,
// PlayStarsIn(2) runs, and its end starts the texts.
void ResultIn(ResultPanel& panel, const RoundResult& result, const Run& run) {
    const auto verdict = [won = result.jeVyhra] {
        won ? Sounds().UspesneVyhodnotenie() : Sounds().NeuspesneVyhodnotenie();
    };
    // `result` and `run` are captured by value because this runs after ResultIn has returned. The
    // panel is held by reference and must outlive the chain.
    const auto texts = [&panel, result, run, verdict] {
        // The verdict sound takes the start slot, so it is heard as the texts appear and not when
        // the panel does. Only the end is taken from Last, whose start is empty.
        panel.PlayTextsAndGombikyIn(result, {verdict, run.Last().onEnd});
    };
    const auto stars = [&panel, count = result.pocetHviezd, texts] { panel.PlayStarsIn(count, {.onEnd = texts}); };
    panel.PlaySumarIn(run.FirstThen(stars));
}

// The mascot rises only once the dialog is in place, and the operation ends with the mascot.
void MascotDialogIn(MascotDialogPanel& panel, const Run& run) {
    panel.PlayOznamIn(run.FirstThen([&panel, run] { panel.PlayFernikHore(run.Last()); }));
}

// Opposite order to MascotDialogIn: the mascot goes down first, then the dialog leaves and ends
// the operation.
void MascotDialogOut(MascotDialogPanel& panel, const Run& run) {
    panel.PlayFernikDole(run.FirstThen([&panel, run] { panel.PlayOznamOut(run.Last()); }));
}

} // namespace

void AnimationManager::PlayInitialLoad(const Transition& transition) {
    const Run run(transition);
    // Shown before its fade starts, as the menu, money bar and achievements button are shown
    // before theirs.
    Show(GameManagerGO::UIBGGObj());
    Background().PlayBGVisible(run.First());
    Show(GameManagerGO::UvodnaObrazovkaGO(), GameManagerGO::PenezeStatsGObj(), GameManagerGO::AchievementyGombikGObj());
    MoneyBarToLeft();
    MoneyBar().PlayPenezeIn();
    AchievementsButton().PlayAchievementyGombikIn();
    Menu().PlayUvodnaObrazovkaIn(run.Last());
}

// Brings no new screen in. The background fades to uncover the board, and the menu's departure
// ends the operation; PlayGameplayBackClick reverses it.
void AnimationManager::PlayMenuClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGInvisible(run.First());
    CornersAwayFromMenu();
    Menu().PlayUvodnaObrazovkaOut(run.Last());
}

void AnimationManager::PlayGameplayBackClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGVisible(run.First());
    BackToMenu(run.Last());
}

void AnimationManager::PlayObchodClick(const Transition& transition) {
    const Run run(transition);
    Menu().PlayUvodnaObrazovkaOut(run.First());
    CornersAwayFromMenu();
    Shop().PlayObchodIn(run.Last());
}

void AnimationManager::PlayObchodBackClick(const Transition& transition) {
    const Run run(transition);
    Shop().PlayObchodOut(run.First());
    BackToMenu(run.Last());
}

// Swaps the shop for the university without touching the corners, which are already set from
// entering the shop. PlayUniverzitaBackClick likewise returns to the shop, not to the menu.
void AnimationManager::PlayUniverzitaClick(const Transition& transition) {
    const Run run(transition);
    Shop().PlayObchodOut(run.First());
    University().PlayUniverzitaIn(run.Last());
}

void AnimationManager::PlayUniverzitaBackClick(const Transition& transition) {
    const Run run(transition);
    University().PlayUniverzitaOut(run.First());
    Shop().PlayObchodIn(run.Last());
}

void AnimationManager::PlayNastaveniaClick(const Transition& transition) {
    const Run run(transition);
    Menu().PlayUvodnaObrazovkaOut(run.First());
    CornersAwayFromMenu();
    Settings().PlayNastaveniaIn(run.Last());
}

void AnimationManager::PlayNastaveniaBackClick(const Transition& transition) {
    const Run run(transition);
    Settings().PlayNastaveniaOut(run.First());
    BackToMenu(run.Last());
}

void AnimationManager::PlayAchievementyClick(const Transition& transition) {
    const Run run(transition);
    Menu().PlayUvodnaObrazovkaOut(run.First());
    CornersAwayFromMenu();
    Achievements().PlayAchievementyIn(run.Last());
}

void AnimationManager::PlayAchievementyBackClick(const Transition& transition) {
    const Run run(transition);
    Achievements().PlayAchievementyOut(run.First());
    BackToMenu(run.Last());
}

// The board has no background behind it, so one is faded in for the shop and
// PlayNoLivesEnterObchodGameplayBackClick fades it out again. The corners are left alone, as the
// menu is not involved.
void AnimationManager::PlayNoLivesEnterObchodGameplayClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGVisible(run.First());
    Shop().PlayObchodIn(run.Last());
}

void AnimationManager::PlayNoLivesEnterObchodGameplayBackClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGInvisible(run.First());
    Shop().PlayObchodOut(run.Last());
}

// The summary already has the background up, so only the panels change places. The money bar comes
// in for the shop and PlayNoLivesEnterObchodSumarBackClick takes it away again.
void AnimationManager::PlayNoLivesEnterObchodSumarClick(const Transition& transition) {
    const Run run(transition);
    BlockSummary().PlaySumarOut(run.First());
    MoneyBar().PlayPenezeIn();
    Shop().PlayObchodIn(run.Last());
}

void AnimationManager::PlayNoLivesEnterObchodSumarBackClick(const Transition& transition) {
    const Run run(transition);
    BlockSummary().PlaySumarIn(run.First());
    MoneyBar().PlayPenezeOut();
    Shop().PlayObchodOut(run.Last());
}

void AnimationManager::PlayShowSumarClick(bool ajPeneze, const Transition& transition) {
    const Run run(transition);
    Background().PlayBGVisible(run.First());
    if (ajPeneze)
        MoneyBar().PlayPenezeOut();
    BlockSummary().PlaySumarIn(run.Last());
}

void AnimationManager::PlayHideSumarClick(bool ajBg, const Transition& transition) {
    const Run run(transition);
    if (ajBg) {
        Background().PlayBGInvisible(run.First());
        MoneyBar().PlayPenezeIn();
    }
    BlockSummary().PlaySumarOut(run.Last());
}

// Brings in the power-ups but not the answers. Those have their own pair of operations, so they
// can change while the power-ups stay.
void AnimationManager::PlayBasicQuestionStartClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGVisible(run.First());
    MoneyBar().PlayPenezeToStred();
    BackButton().PlayBackOut();
    MultipleChoice().PlayPowerupsIn(run.Last());
}

// Leaves the background up and the back button away, and takes the money bar out.
// PlayBasicMoznostiSumarOut is what restores all three.
void AnimationManager::PlayBasicQuestionEndClick(const Transition& transition) {
    const Run run(transition);
    MoneyBar().PlayPenezeOut();
    MoneyBarToRight();
    MultipleChoice().PlayPowerupsOut(run.Last());
}

// Returns straight to the board with no result panel between, so it removes the background and
// brings the back button in itself. The money bar is not taken out, only moved.
void AnimationManager::PlayBasicQuestionBackgroundAppSwipeEndClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGInvisible(run.First());
    BackButton().PlayBackIn();
    MoneyBarToRight();
    MultipleChoice().PlayPowerupsOut(run.Last());
}

void AnimationManager::PlayShowBasicQuestionMoznostiClick(const Transition& transition) {
    MultipleChoice().PlayMoznostiIn(Run(transition).Both());
}

void AnimationManager::PlayHideBasicQuestionMoznostiClick(const Transition& transition) {
    MultipleChoice().PlayMoznostiOut(Run(transition).Both());
}

void AnimationManager::PlayShowBonusClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGVisible(run.First());
    MoneyBar().PlayPenezeOut();
    Bonus().PlayBonusIn(run.Last());
}

void AnimationManager::PlayHideBonusClick(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGInvisible(run.First());
    MoneyBar().PlayPenezeIn();
    Bonus().PlayBonusOut(run.Last());
}

// Moves the bonus panel alone. The background and money bar stay as they are, unlike in
// PlayShowBonusClick.
void AnimationManager::PlayBonusIn(const Transition& transition) {
    Bonus().PlayBonusIn(Run(transition).Both());
}

void AnimationManager::PlayBonusOut(const Transition& transition) {
    Bonus().PlayBonusOut(Run(transition).Both());
}

// The background stays up from the bonus screen. The money bar, which PlayShowBonusClick took
// away, comes back for the question and PlaySpecialBasicQuestionEndClick removes it again.
void AnimationManager::PlaySpecialBasicQuestionStartClick(const Transition& transition) {
    const Run run(transition);
    Bonus().PlayBonusOut(run.First());
    MoneyBar().PlayPenezeIn();
    MultipleChoice().PlayPowerupsIn(run.Last());
}

void AnimationManager::PlaySpecialBasicQuestionEndClick(const Transition& transition) {
    const Run run(transition);
    MoneyBar().PlayPenezeOut();
    MultipleChoice().PlayPowerupsOut(run.Last());
}

// Does not take the bonus panel out, unlike PlaySpecialBasicQuestionStartClick; PlayBonusOut does
// that separately.
void AnimationManager::PlayTrueFalseQuestionStartClick(const Transition& transition) {
    const Run run(transition);
    MoneyBar().PlayPenezeIn(run.First());
    TrueFalse().PlayPowerupsIn(run.Last());
}

void AnimationManager::PlayTrueFalseQuestionEndClick(const Transition& transition) {
    const Run run(transition);
    MoneyBar().PlayPenezeOut(run.First());
    TrueFalse().PlayPowerupsOut(run.Last());
}

void AnimationManager::PlayShowTrueFalseMoznostiClick(const Transition& transition) {
    TrueFalse().PlayMoznostiIn(Run(transition).Both());
}

void AnimationManager::PlayHideTrueFalseMoznostiClick(const Transition& transition) {
    TrueFalse().PlayMoznostiOut(Run(transition).Both());
}

// With `ajCas` false the money bar is not touched, so cards can be dealt again while it stays. The
// cards carry both callbacks, and the bar is not waited for.
void AnimationManager::PlayPexesoKockyIn(bool ajCas, const Transition& transition) {
    const Run run(transition);
    if (ajCas)
        MoneyBar().PlayPenezeIn();
    AnimationsPexesoCont::Instance().PlayPexesoKockyIn(ajCas, run.Both());
}

void AnimationManager::PlayPexesoKockyOut(bool ajCas, const Transition& transition) {
    const Run run(transition);
    if (ajCas)
        MoneyBar().PlayPenezeOut();
    AnimationsPexesoCont::Instance().PlayPexesoKockyOut(ajCas, run.Both());
}

// Here the money bar carries the end callback, so the operation finishes with the bar and not with
// the power-ups. PlayPismenkovaPowupsOut does the same.
void AnimationManager::PlayPismenkovaPowupsIn(const Transition& transition) {
    const Run run(transition);
    Letters().PlayPowerupsIn(run.First());
    MoneyBar().PlayPenezeIn(run.Last());
}

void AnimationManager::PlayPismenkovaPowupsOut(const Transition& transition) {
    const Run run(transition);
    Letters().PlayPowerupsOut(run.First());
    MoneyBar().PlayPenezeOut(run.Last());
}

void AnimationManager::PlayPismenkovaIn(const Transition& transition) {
    Letters().PlayMoznostiIn(Run(transition).Both());
}

void AnimationManager::PlayPismenkovaOut(const Transition& transition) {
    Letters().PlayMoznostiOut(Run(transition).Both());
}

void AnimationManager::PlayBasicMoznostiSumarIn(const RoundResult& result, const Transition& transition) {
    const Run run(transition);
    ResultIn(AnimationsBasicMoznostiSumarCont::Instance(), result, run);
}

// Clears everything the question and its result left on the board, and ends when the panel has
// gone.
void AnimationManager::PlayBasicMoznostiSumarOut(const Transition& transition) {
    const Run run(transition);
    Background().PlayBGInvisible(run.First());
    MoneyBar().PlayPenezeIn();
    BackButton().PlayBackIn();
    AnimationsBasicMoznostiSumarCont::Instance().PlaySumarOut(run.Last());
}

// Takes the back button away itself and leaves the background and money bar alone.
// PlaySpecialMinihraSumarOut brings back just that button.
void AnimationManager::PlaySpecialMinihraSumarIn(const RoundResult& result, const Transition& transition) {
    const Run run(transition);
    BackButton().PlayBackOut();
    ResultIn(AnimationsSpecialMinihraSumarCont::Instance(), result, run);
}

void AnimationManager::PlaySpecialMinihraSumarOut(const Transition& transition) {
    const Run run(transition);
    BackButton().PlayBackIn();
    AnimationsSpecialMinihraSumarCont::Instance().PlaySumarOut(run.Last());
}

void AnimationManager::PlayGenericOznamIn(const Transition& transition) {
    MascotDialogIn(AnimationsGenericOznamCont::Instance(), Run(transition));
}

void AnimationManager::PlayGenericOznamOut(const Transition& transition) {
    MascotDialogOut(AnimationsGenericOznamCont::Instance(), Run(transition));
}

void AnimationManager::PlayYesNoOznamIn(const Transition& transition) {
    MascotDialogIn(AnimationsYesNoOznamCont::Instance(), Run(transition));
}

void AnimationManager::PlayYesNoOznamOut(const Transition& transition) {
    MascotDialogOut(AnimationsYesNoOznamCont::Instance(), Run(transition));
}

// This dialog has no mascot step, so one tween carries both callbacks.
void AnimationManager::PlayUserPlatbaOznamIn(const Transition& transition) {
    AnimationsUserPlatbaOznamCont::Instance().PlayOznamIn(Run(transition).Both());
}

void AnimationManager::PlayUserPlatbaOznamOut(const Transition& transition) {
    AnimationsUserPlatbaOznamCont::Instance().PlayOznamOut(Run(transition).Both());
}

void AnimationManager::PlayExtendedUserPlatbaOznamIn(const Transition& transition) {
    AnimationsUserPlatbaExtendedOznamCont::Instance().PlayOznamIn(Run(transition).Both());
}

void AnimationManager::PlayExtendedUserPlatbaOznamOut(const Transition& transition) {
    AnimationsUserPlatbaExtendedOznamCont::Instance().PlayOznamOut(Run(transition).Both());
}

void AnimationManager::PlayLoadingScreenIn(const Transition& transition) {
    const Run run(transition);
    BackButton().PlayBackOut(run.First());
    MoneyBar().PlayPenezeOut();
    // The empty callbacks are there only to reach the duration parameter.
    Background().PlayBGVisible({}, loadingFadeTime);
    Loading().PlayNazovVisible();
    // The spin waits for the slide to end, and the operation for the spin. `run` is captured by
    // value because this function has returned by then. Passing false skips the wind-up and keeps
    // the logo's current angle.
    Loading().PlayLoadingScreenInFromRight({.onEnd = [run] { Loading().PlaySpinLogoIn(run.Last(), false); }});
}

void AnimationManager::PlayLoadingScreenOut(const Transition& transition) {
    const Run run(transition);
    // A 10 degree turn clockwise comes first, and everything else starts together when it ends.
    // The turns add up to 370 degrees counter-clockwise, which cancels the 370 clockwise of
    // PlayLoadingScreenIn, so repeated loads do not leave the logo tilted.
    Loading().PlaySpinLogoKusokClock(run.FirstThen([run] {
        BackButton().PlayBackIn();
        MoneyBar().PlayPenezeIn();
        Background().PlayBGInvisible({}, loadingFadeTime);
        Loading().PlayNazovInvisible();
        Loading().PlaySpingLogo360CounterClock({});
        // The slide carries the end, so the operation does not wait for the longer spin started
        // just above.
        Loading().PlayLoadingScreenOutToLeft(run.Last());
    }));
}

// Moves none of the shared parts, so it does not depend on which screen lies beneath. Input is
// still switched off unless the transition says otherwise.
void AnimationManager::PlayAchievementsShowerIn(const Transition& transition) {
    AnimationsAchievementsShowerCont::Instance().AchievementsShowerIn(Run(transition).Both());
}

void AnimationManager::PlayAchievementsShowerOut(const Transition& transition) {
    AnimationsAchievementsShowerCont::Instance().AchievementsShowerOut(Run(transition).Both());
}

} // namespace quorvex
