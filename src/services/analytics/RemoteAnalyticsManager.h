#pragma once

#include "gameplay/minigames/MiniGameStats.h"
#include "platform/engine/Singleton.h"
#include "services/adverts/AdsManager.h"

#include <string>

namespace quorvex {

/// Reports what the player does to the analytics service, one event for each operation. None of them ever fails.
class RemoteAnalyticsManager : public Singleton<RemoteAnalyticsManager> {
public:
    // A screen was opened.
    void OtvorenieAchievementObrazovky();
    void OtvorenieNastaveniaObrazovky();
    void OtvorenieObchodObrazovky();
    /// The shop, for want of lives: from "basic_pole" or from "travel_sumar".
    void OtvorenieObchodGameplayObrazovky(const std::string& miesto);
    void OtvorenieUniverzitaObrazovky();

    // The welcome question was answered.
    void ZaciatocnePrijatieTutorialov();
    void ZaciatocneOdmietnutieTutorialov();

    // A setting was changed. Each sends the value that the setting has now.
    void ZmenaJazyka();
    void ZmenaHudby();
    void ZmenaZvukov();
    void ZmenaVibracii();
    void ZmenaNotifikacii();
    void ZmenaPersonalizacie();

    // Something was reset.
    void ResetTutorialov();
    void ResetProgresu();

    // A student was bought, or paid out.
    void OdomknutieStudenta(const std::string& studentName);
    void VyucbaStudenta(const std::string& studentName);

    // The game was opened from a notification.
    void NotifikaciaDoplnenyZivot();
    void NotifikaciaNaucenyStudent();
    /// `order` is 1 for the morning, 2 for noon and 3 for the evening.
    void NotifikaciaInactiveReminder(int order, int daysShift);

    // Achievements and the game services.
    void OdomknutieAchievementu(const std::string& achievementName);
    void GameServicesPrihlasenie();
    void GameServicesOdhlasenie();

    // A bonus level was skipped; an advert was watched, or was not.
    void SkipnutieBonusovehoLevelu(int levelId);
    void UspesnePozretieReklamy(AdsManager::AdLocationAnalytics adLocation);
    void NeuspesnePozretieReklamy(AdsManager::AdLocationAnalytics adLocation);

    // A mini-game was played to its end.
    void BasicBasicMinihra(const BasicBasicQuestionsMiniGameStats& stats);
    void SpecialBasicMinihra(const SpecialBasicQuestionsMiniGameStats& stats);
    void SpecialTFMinihra(const SpecialTFQuestionsMiniGameStats& stats);
    void SpecialPEXMinihra(const SpecialPEXQuestionsMiniGameStats& stats);
    void TravelMinihra(const TravelQuestionsMiniGameStats& stats);
};

} // namespace quorvex
