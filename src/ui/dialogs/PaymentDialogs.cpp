/*
 * Carries out the payment dialog and the out-of-lives offer. Each show method opens the view with
 * a request and fills the widgets; hub events about balances or adverts then refresh the buttons
 * while the dialog is up. The payment dialog ends with one success or failure report for the
 * request's id, whereas the offer pays its rewards straight into the session and reports only when
 * the player continues.
 */
#include "ui/dialogs/PaymentDialogs.h"

#include "core/EventManager.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "services/adverts/AdvertOffer.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

using Location = AdsManager::AdLocationAnalytics;

constexpr Colour affordablePrice{0, 0, 0};
constexpr Colour unaffordablePrice{255, 255, 255};

} // namespace

void UserPlatbaOznamGO::OnEnable() {
    Listen(Hub().OnCoinsChange, [this] { ResetniMenu(); });
    Listen(Hub().OnDollarsChange, [this] { ResetniMenu(); });
    Listen(Hub().OnDefaultRewardedAdsStatusChange, [this] { ResetniReklamu(); });
    Listen(Hub().OnDefaultRewardedAdsEventOccur, [this] { ResetniReklamu(); });
}

void UserPlatbaOznamGO::UkazPlatbaOznam(const NotificationManager::PlatbaMessageContainer& request) {
    Open(request);
    widgets.textOznamu.text = request.text;
    ResetniReklamu();
    ResetniMenu();
}

void UserPlatbaOznamGO::ClickPlatbaMena() {
    // The balance is tested first, so a price that is too high leaves the dialog open. The price
    // is taken only after CloseWithClick succeeds, which ties one payment to one closing.
    if (!CanAfford() || !CloseWithClick())
        return;
    if (message.mena == TypMeny::Dollars)
        Session().AddDollars(-message.cenaMena);
    else
        Session().AddCoins(-message.cenaMena);
    Hub().UserPlatbaMessageFinished(message.id, true);
}

void UserPlatbaOznamGO::ClickReklama() {
    // The dialog stays open while the advert runs, and AdvertEnded closes it. Readiness is asked
    // again here because the button shows only what was true at the last refresh.
    if (!IsOpen() || !AdsManager::Instance().IsDefaultRewardedAdPlacementReady())
        return;
    Sounds().DefaultUISound();
    AdsManager::Instance().ShowDefaultRewardedAd([this] { AdvertEnded(true); }, [this] { AdvertEnded(false); }, true,
                                                 Location::GENERIC_PAYMENT);
}

void UserPlatbaOznamGO::ClickNo() {
    if (CloseWithClick())
        Hub().UserPlatbaMessageFinished(message.id, false);
}

bool UserPlatbaOznamGO::CanAfford() const {
    const SessionManager& session = Session();
    // A balance equal to the price is enough: 50 coins pay a price of 50, 49 do not. Any currency
    // other than dollars is measured against coins, matching the branch in ClickPlatbaMena.
    return (message.mena == TypMeny::Dollars ? session.Dollars() : session.Coins()) >= message.cenaMena;
}

void UserPlatbaOznamGO::ResetniMenu() {
    widgets.sumaMena.text = std::to_string(message.cenaMena);
    widgets.sumaMena.colour = CanAfford() ? affordablePrice : unaffordablePrice;
    widgets.dolare.SetActive(message.mena == TypMeny::Dollars);
    widgets.mince.SetActive(message.mena == TypMeny::Coins);
    widgets.mena.SetAvailable(CanAfford());
}

void UserPlatbaOznamGO::ResetniReklamu() {
    widgets.reklamaPlatbaGobj.SetActive(message.displayAdPayment);
    widgets.reklama.SetAvailable(CanOfferAdvert());
    widgets.dostupnostReklamy.text = AdvertStatusLine();
}

// Either outcome ends the request, so an advert that was not watched counts as a failure and does
// not bring the player back to the choice. If Close fails, nothing is reported.
void UserPlatbaOznamGO::AdvertEnded(bool watched) {
    if (Close())
        Hub().UserPlatbaMessageFinished(message.id, watched);
}

void UserPlatbaExtendedOznamGO::OnEnable() {
    Listen(Hub().OnDefaultRewardedAdsStatusChange, [this] { CheckniDostupnostReklam(); });
    Listen(Hub().OnDefaultRewardedAdsEventOccur, [this] { CheckniDostupnostReklam(); });
}

void UserPlatbaExtendedOznamGO::UkazPlatbaOznam(const NotificationManager::ExtendedPlatbaMessageContainer& request) {
    Open(request);
    // The same dialog object serves every request, so the marks of the previous one must be
    // cleared before the buttons are refreshed below.
    srdceReklamaWasUsed = false;
    minceReklamaWasUsed = false;
    widgets.nadpisText.text = unicode::ToUpper(request.nadpis);
    widgets.odmenaZivotReklama.text = fmt::format("x {}", request.odmenaSrdceReklama);
    widgets.odmenaMinceReklama.text = fmt::format("x {}", request.odmenaMinceReklama);
    CheckniDostupnostReklam();
}

void UserPlatbaExtendedOznamGO::ClickZivotReklama() {
    if (IsOpen() && IsLifeAdvertAvailable())
        Watch(Location::NO_LIVES_OFFER_LIVES, srdceReklamaWasUsed,
              [this] { Session().AddLives(message.odmenaSrdceReklama); });
}

void UserPlatbaExtendedOznamGO::ClickMinceReklama() {
    if (IsOpen() && IsCoinAdvertAvailable())
        Watch(Location::NO_LIVES_OFFER_COINS, minceReklamaWasUsed,
              [this] { Session().AddCoins(message.odmenaMinceReklama); });
}

void UserPlatbaExtendedOznamGO::ClickPokracovat() {
    if (CloseWithClick())
        Hub().UserPlatbaExtendedMessageFinished(message.id);
}

bool UserPlatbaExtendedOznamGO::IsLifeAdvertAvailable() const {
    const SessionManager& session = Session();
    // A life is offered only while there is room for it: with 4 of 5 lives the button can be
    // available, with 5 of 5 it cannot.
    return !srdceReklamaWasUsed && session.Lives() < session.MaxLives() && CanOfferAdvert();
}

bool UserPlatbaExtendedOznamGO::IsCoinAdvertAvailable() const {
    return !minceReklamaWasUsed && CanOfferAdvert();
}

void UserPlatbaExtendedOznamGO::CheckniDostupnostReklam() {
    widgets.zivotReklamaGombik.SetAvailable(IsLifeAdvertAvailable());
    widgets.minceReklamaGombik.SetAvailable(IsCoinAdvertAvailable());
    widgets.dostupnostReklamy.text = AdvertStatusLine();
}

// The flag is set and the reward granted only in the success callback, and the refresh comes last
// so that the buttons reflect both. The failure callback is empty, so an advert that fails leaves
// its offer standing.
void UserPlatbaExtendedOznamGO::Watch(Location location, bool& wasUsed, const Action& grant) {
    Sounds().DefaultUISound();
    const auto watched = [this, &wasUsed, grant] {
        wasUsed = true;
        grant();
        CheckniDostupnostReklam();
    };
    AdsManager::Instance().ShowDefaultRewardedAd(watched, {}, true, location);
}

} // namespace quorvex
