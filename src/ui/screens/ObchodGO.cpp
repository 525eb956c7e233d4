/*
 * Runs the shop screen and the items on it. ShopItem holds the common path: a click asks
 * IsAvailable and then calls Buy, while CheckniDostupnost greys the button by the same test.
 * Advert items add a layer in which Buy shows an advert and Grant gives the reward from its
 * callback; the lives limit is paid for in dollars instead. Buttons do not poll, so each item
 * follows the hub events that can change its answer.
 */
#include "ui/screens/ObchodGO.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GameManagerGO.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "platform/Unicode.h"
#include "services/adverts/AdvertOffer.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "ui/animation/AnimationManager.h"
#include "ui/dialogs/NotificationManager.h"
#include "ui/tutorials/TutorialsManager.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

using Location = AdsManager::AdLocationAnalytics;

void OpenFromBoard() {
    // The board is the one screen without the shared background, so that has to appear together
    // with the shop.
    Show(GameManagerGO::UIBGGObj(), GameManagerGO::ObchodObrazovkaGO());
    RemoteAnalyticsManager::Instance().OtvorenieObchodGameplayObrazovky("basic_pole");
    Transitions().PlayNoLivesEnterObchodGameplayClick(
        {.onEnd = [] { TutorialsManager::Instance().ZobrazTutorialObchod(); }});
}

void OpenFromBlockSummary() {
    Show(GameManagerGO::PenezeStatsGObj(), GameManagerGO::ObchodObrazovkaGO());
    RemoteAnalyticsManager::Instance().OtvorenieObchodGameplayObrazovky("travel_sumar");
    Transitions().PlayNoLivesEnterObchodSumarClick({.onEnd = [] {
        TutorialsManager::Instance().ZobrazTutorialObchod();
        // The summary stays visible under the transition and is hidden only at its end.
        Hide(GameManagerGO::SumarObrazovkaGO());
    }});
}

} // namespace

// The callback keeps a view, not a copy, so the text behind `openedFrom` must live until the
// question is answered. The return code is stored before the shop opens. Any code but the
// summary's counts as the board, and a no does nothing.
void ObchodGO::OfferForLackOfLives(std::string_view openedFrom) {
    NotificationManager::Instance().ShowYesNoMessageToUser(Texts().ziadneZivotyGameplayOznam, [openedFrom] {
        Instance().predosleOkno = openedFrom;
        if (openedFrom == GV::ObchodKodPredoslejObrazovkySumarNoLives)
            OpenFromBlockSummary();
        else
            OpenFromBoard();
    });
}

void ObchodGO::SkontrolujDostupnostReklamy() {
    widgets.dostupnostReklamy.text = AdvertStatusLine();
}

void ObchodGO::OnEnable() {
    Listen(Hub().OnDefaultRewardedAdsStatusChange, [this] { SkontrolujDostupnostReklamy(); });
    Listen(Hub().OnDefaultRewardedAdsEventOccur, [this] { SkontrolujDostupnostReklamy(); });
    widgets.obchodNazovText.text = unicode::ToUpper(Texts().obchodObchod);
    widgets.univerzitaNazovText.text = unicode::ToUpper(Texts().obchodUniverzita);
    widgets.univerzitaVstupitText.text = unicode::ToUpper(Texts().obchodUniverzitaVstupit);
    SkontrolujDostupnostReklamy();
}

void ShopItem::Click() {
    // Asked again here because the button's colour is only as fresh as the last event or check.
    if (!IsAvailable())
        return;
    Sounds().DefaultUISound();
    Buy();
}

void ShopItem::Follow(Event<>& event) {
    Listen(event, [this] { CheckniDostupnost(); });
}

void AdvertItem::OnEnable() {
    Follow(Hub().OnDefaultRewardedAdsStatusChange);
    Follow(Hub().OnDefaultRewardedAdsEventOccur);
    odmenaPocet.text = fmt::format("x {}", odmena);
    CheckniDostupnost();
}

bool AdvertItem::IsAvailable() const {
    return IsWanted() && CanOfferAdvert();
}

void AdvertItem::Buy() {
    // Nothing is granted until this callback runs. The button is checked after the grant because
    // the reward itself can end the offer, as when it fills the last missing life.
    const auto watched = [this] {
        Grant(odmena);
        CheckniDostupnost();
    };
    AdsManager::Instance().ShowDefaultRewardedAd(watched, {}, true, location);
}

ObchodMinceReklama::ObchodMinceReklama(Text& odmenaPocet, Button& button)
    : AdvertItem(odmenaPocet, button, GV::ObchodMinceReklamaOdmena, Location::STORE_COINS) {}

// Coins keep the default IsWanted, so only CanOfferAdvert limits this offer.
void ObchodMinceReklama::Grant(int amount) {
    Session().AddCoins(amount);
}

ObchodSrdceReklama::ObchodSrdceReklama(Text& odmenaPocet, Button& button)
    : AdvertItem(odmenaPocet, button, GV::ObchodSrdceReklamaOdmena, Location::STORE_LIVES) {}

void ObchodSrdceReklama::OnEnable() {
    AdvertItem::OnEnable();
    // The offer depends on the lives too: with a limit of 5 it is open at 4 and closes at 5, so a
    // life gained or lost must recheck the button.
    Follow(Hub().OnLivesChange);
}

bool ObchodSrdceReklama::IsWanted() const {
    return Session().Lives() < Session().MaxLives();
}

void ObchodSrdceReklama::Grant(int amount) {
    Session().AddLives(amount);
}

ObchodDolareReklama::ObchodDolareReklama(Text& odmenaPocet, Button& button)
    : AdvertItem(odmenaPocet, button, GV::ObchodDolareReklamaOdmena, Location::STORE_DOLLARS) {}

bool ObchodDolareReklama::IsWanted() const {
    return Session().MozemPozrietFreeDolarovuReklamuVAktualnyDen();
}

void ObchodDolareReklama::Grant(int amount) {
    // The date may have been put back while the advert showed, and with it the day of the last dollar.
    if (!IsWanted())
        return;
    Session().AddDollars(amount);
    // Uses up the day's offer. It must be stored before Grant returns, since AdvertItem::Buy then
    // checks the button and would otherwise find the dollar still on offer.
    Session().SetDatumPozretiaFreeDolarovejReklamy(UtcNow());
}

void ObchodMaxZivoty::OnEnable() {
    odmenaPocet.text = fmt::format("{}   +{}", unicode::ToUpper(Texts().obchodMaxZivoty), GV::ObchodMaxZivotyOdmena);
    cenaPocet.text = std::to_string(GV::ObchodMaxZivotyCena);
    CheckniDostupnost();
    Follow(Hub().OnDollarsChange);
    Follow(Hub().OnLivesChange);
}

bool ObchodMaxZivoty::IsAvailable() const {
    // A balance equal to the price is enough, and Buy then leaves exactly zero.
    return Session().Dollars() >= GV::ObchodMaxZivotyCena;
}

// Unlike an advert item, this does not recheck its own button; that is left to the events followed
// in OnEnable. Only the limit rises, and the current lives are not touched here.
void ObchodMaxZivoty::Buy() {
    SessionManager& session = Session();
    session.SetMaxLives(Extensions::SaturatingAdd(session.MaxLives(), GV::ObchodMaxZivotyOdmena));
    session.AddDollars(-GV::ObchodMaxZivotyCena);
}

} // namespace quorvex
