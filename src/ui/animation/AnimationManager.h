#pragma once

#include "platform/engine/Singleton.h"

namespace quorvex {

struct RoundResult;

/// What a caller asks of one screen change.
struct Transition {
    Action onStart;
    /// Where the caller chains its next step.
    Action onEnd;
    /// Switch input off before anything moves.
    bool vypnutEventSystem = true;
    /// Switch it on after `onEnd`. A caller that chains leaves this to the last transition.
    bool zapnutEventSystem = true;
};

/// Every animated change of the interface, one operation each. An operation starts the tweens of the screens'
/// animation containers and reports through `onEnd`; it queues nothing and cancels nothing.
///
/// One that switches input off also holds input until it ends, so a tap cannot land on it even if another
/// operation turns the switch back on meanwhile.
class AnimationManager : public Singleton<AnimationManager> {
public:
    using Operation = void (AnimationManager::*)(const Transition&);

    // The menu and the screens behind it.
    void PlayInitialLoad(const Transition& transition);
    void PlayMenuClick(const Transition& transition);
    void PlayGameplayBackClick(const Transition& transition);
    void PlayObchodClick(const Transition& transition);
    void PlayObchodBackClick(const Transition& transition);
    void PlayUniverzitaClick(const Transition& transition);
    void PlayUniverzitaBackClick(const Transition& transition);
    void PlayNastaveniaClick(const Transition& transition);
    void PlayNastaveniaBackClick(const Transition& transition);
    void PlayAchievementyClick(const Transition& transition);
    void PlayAchievementyBackClick(const Transition& transition);

    // The shop for a player without lives, from the board or from the block summary.
    void PlayNoLivesEnterObchodGameplayClick(const Transition& transition);
    void PlayNoLivesEnterObchodGameplayBackClick(const Transition& transition);
    void PlayNoLivesEnterObchodSumarClick(const Transition& transition);
    void PlayNoLivesEnterObchodSumarBackClick(const Transition& transition);

    // The block summary. `ajPeneze` takes the money bar away; `ajBg` uncovers the board and brings the bar back.
    void PlayShowSumarClick(bool ajPeneze, const Transition& transition);
    void PlayHideSumarClick(bool ajBg, const Transition& transition);

    // A basic field, and each multiple-choice question.
    void PlayBasicQuestionStartClick(const Transition& transition);
    void PlayBasicQuestionEndClick(const Transition& transition);
    void PlayBasicQuestionBackgroundAppSwipeEndClick(const Transition& transition);
    void PlayShowBasicQuestionMoznostiClick(const Transition& transition);
    void PlayHideBasicQuestionMoznostiClick(const Transition& transition);

    // The bonus screen and its games. `ajCas` moves the memory game's clock and the money bar with its cards.
    void PlayShowBonusClick(const Transition& transition);
    void PlayHideBonusClick(const Transition& transition);
    void PlayBonusIn(const Transition& transition);
    void PlayBonusOut(const Transition& transition);
    void PlaySpecialBasicQuestionStartClick(const Transition& transition);
    void PlaySpecialBasicQuestionEndClick(const Transition& transition);
    void PlayTrueFalseQuestionStartClick(const Transition& transition);
    void PlayTrueFalseQuestionEndClick(const Transition& transition);
    void PlayShowTrueFalseMoznostiClick(const Transition& transition);
    void PlayHideTrueFalseMoznostiClick(const Transition& transition);
    void PlayPexesoKockyIn(bool ajCas, const Transition& transition);
    void PlayPexesoKockyOut(bool ajCas, const Transition& transition);

    // The travel puzzle.
    void PlayPismenkovaPowupsIn(const Transition& transition);
    void PlayPismenkovaPowupsOut(const Transition& transition);
    void PlayPismenkovaIn(const Transition& transition);
    void PlayPismenkovaOut(const Transition& transition);

    // Results.
    void PlayBasicMoznostiSumarIn(const RoundResult& result, const Transition& transition);
    void PlayBasicMoznostiSumarOut(const Transition& transition);
    void PlaySpecialMinihraSumarIn(const RoundResult& result, const Transition& transition);
    void PlaySpecialMinihraSumarOut(const Transition& transition);

    // Dialogs and overlays.
    void PlayGenericOznamIn(const Transition& transition);
    void PlayGenericOznamOut(const Transition& transition);
    void PlayYesNoOznamIn(const Transition& transition);
    void PlayYesNoOznamOut(const Transition& transition);
    void PlayUserPlatbaOznamIn(const Transition& transition);
    void PlayUserPlatbaOznamOut(const Transition& transition);
    void PlayExtendedUserPlatbaOznamIn(const Transition& transition);
    void PlayExtendedUserPlatbaOznamOut(const Transition& transition);
    void PlayLoadingScreenIn(const Transition& transition);
    void PlayLoadingScreenOut(const Transition& transition);
    void PlayAchievementsShowerIn(const Transition& transition);
    void PlayAchievementsShowerOut(const Transition& transition);
};

/// Short for `AnimationManager::Instance()`.
inline AnimationManager& Transitions() {
    return AnimationManager::Instance();
}

/// A transition that leaves input off for a later one to switch on.
inline Transition KeepInputOff(Action onEnd = {}) {
    return {.onEnd = std::move(onEnd), .zapnutEventSystem = false};
}

} // namespace quorvex
