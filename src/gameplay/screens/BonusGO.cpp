/*
 * Shows one bonus level's results and guards its games with a timed unlock. LevelInit has to load
 * the level before the screen is enabled. A click starts a game directly while the unlock lasts,
 * and otherwise from the payment callback, which sets a new end time in memory and in the
 * database. PrepocitajBonusStats brings the scores, the completion mark and the skip button in
 * line with the database, while CekniCas refreshes the lock and its countdown.
 */
#include "gameplay/screens/BonusGO.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GameManagerGO.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionData.h"
#include "persistence/SessionManager.h"
#include "persistence/StoredTime.h"
#include "platform/Platform.h"
#include "platform/Unicode.h"
#include "services/achievements/AchievementsValidator.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "ui/animation/AnimationsPeneteStatsCont.h"
#include "ui/dialogs/NotificationManager.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

void SpustiMinihru(GV::SpecialMinihra minihra) {
    switch (minihra) {
    case GV::SpecialMinihra::MOZNOSTI:
        return Hub().SpecialBasicQuestionsGameStarted();
    case GV::SpecialMinihra::TF:
        return Hub().SpecialTFQuestionsGameStarted();
    case GV::SpecialMinihra::PEXESO:
        return Hub().SpecialPexesoQuestionsGameStarted();
    }
}

void ShowScore(const BonusGO::Score& score, int count, int outOf, int percent) {
    score.pocet.text = fmt::format("{}/{}", count, outOf);
    score.percento.text = std::to_string(percent);
}

} // namespace

void BonusGO::LevelInit(int level) {
    levelId = level;
    // Has to be set before PrepocitajBonusStats runs: against the initial limit of 0, even a level
    // at 0 percent would be marked as completed.
    success_limit = Database().LoadSpecialQuestionsSettingsFromDb(level).success_limit;
    widgets.tokenyVelke.ShowOnlyChild(std::to_string(level));
    widgets.tokenyMale.ShowOnlyChild(std::to_string(level));
    // Without a usable stored time the earliest possible one is taken, so the level starts out
    // locked.
    nextLockDate = ParseStoredTime(Database().GetPlayerData(SessionData::GetBonusNextLockSessionString(level)))
                       .value_or(UtcTime::min());
    PrepocitajBonusStats();
}

void BonusGO::MiniHraKlik(GV::SpecialMinihra minihra) {
    Sounds().SelectSound();
    if (JeBonusCasovoPristupny()) {
        SpustiMinihru(minihra);
        return;
    }
    // The lock opens before the game starts, so further games within the unlock time cost nothing.
    // The chosen game is captured by value, as the callback outlives this call.
    const auto paid = [this, minihra] {
        Unlock();
        SpustiMinihru(minihra);
    };
    // The offer is put in capitals before the length is filled in, so units such as "h" and "min"
    // keep their lower case.
    NotificationManager::Instance().ShowPlatbaMessageToUser(
        UnlockOffer(unicode::ToUpper(Texts().bonusOdomknutiePlatbaOznam)), GV::MenaZaVstupDoBonusu,
        GV::CenaZaVstupDoBonusu(), true, paid);
}

// Replaces the first "{0}" only, three characters long; an offer without it comes back unchanged.
std::string BonusGO::UnlockOffer(std::string offer) {
    if (const auto at = offer.find("{0}"); at != offer.npos)
        offer.replace(at, 3, Extensions::FormatLength(GV::UnlockCasNaBonus()));
    return offer;
}

void BonusGO::SkipnutLevel() {
    const auto paid = [this] {
        SkipnutCelyLevel();
        RemoteAnalyticsManager::Instance().SkipnutieBonusovehoLevelu(levelId);
    };
    NotificationManager::Instance().ShowPlatbaMessageToUser(unicode::ToUpper(Texts().bonusSkipnutiePlatbaOznam),
                                                            TypMeny::Dollars, GV::CenaZaSkipCelehoBonusu(), false,
                                                            paid);
}

void BonusGO::VelkyTokenClick() {
    Sounds().DefaultUISound();
    Sounds().StopBonusAmbient();
    Hide(GameManagerGO::UIBGGObj(), GameManagerGO::BonusObrazovkaGO());
    // Leave the board as the back key would: with its money bar, and the background ready to fade in again.
    Show(GameManagerGO::PenezeStatsGObj());
    AnimationsPeneteStatsCont::Instance().PlayPenezeIn();
    AnimationsBGCont::Instance().PlayBGInvisible({}, 0s);
}

void BonusGO::OnEnable() {
    // Without a level there is nothing to query, so neither the listener nor the countdown is
    // started.
    if (levelId == 0)
        return;
    Listen(Hub().OnPocetSpecialOtazokChange, [this] { PrepocitajBonusStats(); });
    widgets.nazovBonusu.text = unicode::ToUpper(Texts().bonusNazovText);
    widgets.skipButtonText.text = unicode::ToUpper(Texts().bonusPreskocitText);
    PrepocitajBonusStats();
    CekniCas();
    AnimationsBonusCont::Instance().PlayIkonyMinihierYoyo();
}

void BonusGO::PrepocitajBonusStats() {
    const auto stats = Database().LoadSpecialQuestionsStatsFromDb(levelId);
    const GV::BonusStats percent = GV::VypocitajBonusStats(stats.moznosti_pocet, stats.tf_pocet, stats.pexeso_pocet);
    ShowScore(widgets.moznosti, stats.moznosti_pocet, GV::PocetSpecialMoznostiOtazok, percent.moznosti_percenta);
    ShowScore(widgets.tf, stats.tf_pocet, GV::PocetSpecialTfOtazok, percent.tf_percenta);
    ShowScore(widgets.pexeso, stats.pexeso_pocet, GV::PocetSpecialPexesoOtazok, percent.pexeso_percenta);
    widgets.celkovePercento.text = std::to_string(percent.celkove_percenta);

    // The stored mark makes this a one-time step, although the method runs on each load, showing
    // and change of results. With a limit of 80, the first call at 85 percent sets the mark and
    // checks the achievements, and later calls pass by. The mark also stays if the percentage
    // falls again.
    if (percent.celkove_percenta >= success_limit && !Database().IsSpecialQuestionsDiaryCompleted(levelId)) {
        Database().SetSpecialQuestionsDiaryAsCompleted(levelId);
        AchievementsValidator::Instance().VyhodnotAchPreBonusy([] { Session().AddDollars(1); });
    }
    // Read again after the possible write above, so the glow and the skip button change in the
    // same call.
    const bool completed = Database().IsSpecialQuestionsDiaryCompleted(levelId);
    widgets.glow.SetActive(completed);
    widgets.skipButton.SetActive(!completed);
}

// Stores the full count for each game and recalculates, so a skipped level goes through the same
// completion check as a played one.
void BonusGO::SkipnutCelyLevel() {
    using Game = DatabaseQuestionManager::SpecialQuestion;
    Database().SetSpecialQuestionsAsAnswered(levelId, Game::Moznosti, GV::PocetSpecialMoznostiOtazok);
    Database().SetSpecialQuestionsAsAnswered(levelId, Game::Tf, GV::PocetSpecialTfOtazok);
    Database().SetSpecialQuestionsAsAnswered(levelId, Game::Pexeso, GV::PocetSpecialPexesoOtazok);
    PrepocitajBonusStats();
}

bool BonusGO::JeBonusCasovoPristupny() const {
    // The end itself is already closed: with an end at 10:00:00, the level is open at 09:59:59 and
    // locked at 10:00:00.
    return nextLockDate > UtcNow();
}

void BonusGO::Unlock() {
    // Counted from now, not added to the previous end.
    nextLockDate = UtcNow() + GV::UnlockCasNaBonus();
    Database().SetPlayerData(SessionData::GetBonusNextLockSessionString(levelId), FormatStoredTime(nextLockDate));
    CekniCas();
}

void BonusGO::CekniCas() {
    const bool open = JeBonusCasovoPristupny();
    widgets.lockOpen.SetActive(open);
    widgets.lockClosed.SetActive(!open);
    widgets.lockCasovac.text = Extensions::FormatHours(open ? nextLockDate - UtcNow() : 0s);

    // Clearing the list first leaves at most one pending tick, though OnEnable, Unlock and the
    // tick itself all come here. Once the level is locked no tick is added, and the countdown
    // rests at zero.
    rutiny.StopAll();
    if (open)
        rutiny.Add(After(GV::Wait1S, [this] { CekniCas(); }));
}

} // namespace quorvex
