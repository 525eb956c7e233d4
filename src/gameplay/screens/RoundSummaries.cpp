/*
 * Fills and closes the summaries that follow a round. On a basic field, the result fixes the
 * coins, a watched advert can double them, and closing pays them into the session once the exit
 * animation has ended; `closed` and `wasAdWatched` guard that path and are reset with each new
 * result. The bonus game's summary pays nothing here and leads back to the bonus screen. Both
 * restart the same kind of heading, whose texts begin empty.
 */
#include "gameplay/screens/RoundSummaries.h"

#include "core/GameManagerGO.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "gameplay/board/CameraManagerGO.h"
#include "persistence/SessionManager.h"
#include "services/adverts/AdsManager.h"
#include "services/adverts/AdvertOffer.h"
#include "ui/animation/AnimationManager.h"
#include "ui/tutorials/TutorialsManager.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

constexpr int fieldThatOpensTheFirstBonus = 4;

} // namespace

void SummaryHeading::Restart(bool vyhra) const {
    stuhaImg.colour = vyhra ? GV::ZelenaFarbaStuha : GV::CervenaFarbaStuha;
    stuhaText.text.clear();
    povzbudenie.text.clear();
}

void BasicMoznostiSumarGO::NastavVysledokBasicPolicka(int correct, bool livesRanOut) {
    vyhra = !livesRanOut && correct >= GV::MinimumSpravnychBasicNaVyhru;
    // A full score pays a fixed reward, any other score one coin for each right answer, even on a
    // lost round.
    coinsToGive = correct == GV::PocetBasicOtazokVJednejHre ? GV::PocetMinciZaOdmenuPriFullOdpovediach : correct;
    wasAdWatched = false;
    closed = false;

    widgets.heading.Restart(vyhra);
    widgets.pocetMinci.text.clear();
    widgets.ponukaPocetMinci.text = std::to_string(coinsToGive);

    // With no right answer there is nothing to double, so no advert is offered.
    const bool offerAdvert = CanOfferAdvert() && correct > 0;
    widgets.gombikReklama.SetAvailable(true);
    widgets.gombikySReklamou.SetActive(offerAdvert);
    widgets.gombikyBezReklamy.SetActive(!offerAdvert);
    widgets.dostupnostReklamy.text = AdvertStatusLine();
}

void BasicMoznostiSumarGO::RewardedAdButtonClick() {
    if (wasAdWatched || closed)
        return;
    Sounds().DefaultUISound();
    const auto watched = [this] {
        // Asked again because the summary may have been closed while the advert ran. Seven coins
        // become 14 here, and a second report does not make them 28.
        if (wasAdWatched || closed)
            return;
        coinsToGive *= 2;
        widgets.pocetMinci.text = std::to_string(coinsToGive);
        wasAdWatched = true;
        widgets.gombikReklama.SetAvailable(false);
    };
    AdsManager::Instance().ShowDefaultRewardedAd(watched, {}, true,
                                                 AdsManager::AdLocationAnalytics::BASIC_SUMAR_DOUBLE_COINS);
}

void BasicMoznostiSumarGO::KoniecSumaruButtonClick() {
    // A second tap would pay the coins again. Setting `closed` here also freezes the sum during
    // the exit animation.
    if (std::exchange(closed, true))
        return;
    Sounds().DefaultUISound();
    Transitions().PlayBasicMoznostiSumarOut({.onEnd = [this] { ReturnToBoard(); }});
}

void BasicMoznostiSumarGO::ReturnToBoard() const {
    Session().AddCoins(coinsToGive);
    SceneManager::Instance().RemoveActiveWindow(SceneData::BasicBasicMoznostiSumarString);
    Hide(GameManagerGO::UIBGGObj(), Object());
    // The coins are already paid by now; a lost field just doesn't move the camera on.
    if (!vyhra)
        return;

    const auto moveOn = [] { CameraManagerGO::Instance().ZamierKameruNaBasicPole(true, {}); };
    if (Session().PocetZodpovedanychBasicPolicok() == fieldThatOpensTheFirstBonus)
        TutorialsManager::Instance().ZobrazTutorialFirstBonusUnlock(moveOn);
    else
        moveOn();
}

void SpecialMinihraSumarGO::NastavVysledokSpecialMinihry(GV::SpecialMinihra minihra, int maxPocetOdpoved,
                                                         bool jeVyhra) {
    widgets.heading.Restart(jeVyhra);
    widgets.percentaHodnota.text = "0%";
    widgets.odpovedeHodnota.text = fmt::format("0/{}", maxPocetOdpoved);
    widgets.minihraMoznostiIkona.SetActive(minihra == GV::SpecialMinihra::MOZNOSTI);
    widgets.minihraTfIkona.SetActive(minihra == GV::SpecialMinihra::TF);
    widgets.minihraPexesoIkona.SetActive(minihra == GV::SpecialMinihra::PEXESO);
}

void SpecialMinihraSumarGO::KoniecSumaruButtonClick() {
    Sounds().DefaultUISound();
    // Shown before the exit starts, so that the bonus screen is already there when the summary
    // goes. The summary's object is hidden last, after the bonus screen's entry.
    Show(GameManagerGO::BonusObrazovkaGO(), GameManagerGO::PenezeStatsGObj());
    Transitions().PlaySpecialMinihraSumarOut({.onEnd = [] {
        SceneManager::Instance().RemoveActiveWindow(SceneData::SpecialMinihraSumarString);
        Transitions().PlayBonusIn({.onEnd = [] { Hide(GameManagerGO::SpecialMinihraSumarGObj()); }});
    }});
}

} // namespace quorvex
