/*
 * Opens a bonus level from its field. The name supplies both the level's id and the number of won
 * fields needed, so a field named "3_20" turns coloured and tappable at 20 wins. The check runs on
 * enabling and again whenever the count changes.
 */
#include "gameplay/board/BonusPoleGO.h"

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "persistence/SessionManager.h"

namespace quorvex {

void BonusPoleGO::OnEnable() {
    ZmenaPoctuSpravnychOtazok();
    Listen(Hub().OnPocetBasicOtazokChange, [this] { ZmenaPoctuSpravnychOtazok(); });
}

void BonusPoleGO::Open() {
    const int levelId = ParseName().levelId;
    Sounds().DefaultUISound();
    Sounds().StartBonusAmbient(levelId);
    Hub().SpecialQuestionsInited(levelId);
}

void BonusPoleGO::ZmenaPoctuSpravnychOtazok() {
    isEnabled = Session().PocetZodpovedanychBasicPolicok() >= ParseName().limitOtazok;
    Paint(sprites, isEnabled);
}

} // namespace quorvex
