/*
 * Declares two dialogs that trade something for the player's progress: one asks for a price or an
 * advert, the other hands out rewards for adverts. Both keep the current request in their
 * DialogView base and write it into widgets given at construction. Their click methods are the
 * entry points for the buttons, while the private methods work out what is available and redraw
 * it.
 */
#pragma once

#include "platform/engine/Text.h"
#include "services/adverts/AdsManager.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/NotificationManager.h"
#include "ui/screens/OfferButton.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// Asks for a price in coins or dollars, or for an advert in its place, and takes the price itself.
class UserPlatbaOznamGO : public Screen<UserPlatbaOznamGO, AnimationsUserPlatbaOznamCont,
                                        DialogView<NotificationManager::PlatbaMessageContainer>> {
public:
    // Mostly references, so the scene objects behind them must outlive the dialog.
    struct Widgets {
        Text& textOznamu;
        Text& dostupnostReklamy;
        OfferButton mena;
        Text& sumaMena;
        /// The price's two icons.
        SceneObject& mince;
        SceneObject& dolare;
        OfferButton reklama;
        SceneObject& reklamaPlatbaGobj;
    };

    explicit UserPlatbaOznamGO(Widgets widgets) : widgets(std::move(widgets)) {}

    void UkazPlatbaOznam(const NotificationManager::PlatbaMessageContainer& request);
    void ClickPlatbaMena();
    void ClickReklama();
    void ClickNo();

private:
    void OnEnable() override;

    bool CanAfford() const;
    // Redraws the price, its icon and its button from the current request, so the request must be
    // opened first.
    void ResetniMenu();
    void ResetniReklamu();
    // Called from both advert callbacks; `watched` becomes the result of the whole request.
    void AdvertEnded(bool watched);

    Widgets widgets;
};

/// Offers a player who has run out of lives one advert for a life and one for coins.
class UserPlatbaExtendedOznamGO : public Screen<UserPlatbaExtendedOznamGO, AnimationsUserPlatbaExtendedOznamCont,
                                                DialogView<NotificationManager::ExtendedPlatbaMessageContainer>> {
public:
    struct Widgets {
        Text& nadpisText;
        Text& dostupnostReklamy;
        Text& odmenaZivotReklama;
        OfferButton zivotReklamaGombik;
        Text& odmenaMinceReklama;
        OfferButton minceReklamaGombik;
    };

    explicit UserPlatbaExtendedOznamGO(Widgets widgets) : widgets(std::move(widgets)) {}

    void UkazPlatbaOznam(const NotificationManager::ExtendedPlatbaMessageContainer& request);
    void ClickZivotReklama();
    void ClickMinceReklama();
    void ClickPokracovat();

private:
    void OnEnable() override;

    bool IsLifeAdvertAvailable() const;
    bool IsCoinAdvertAvailable() const;
    void CheckniDostupnostReklam();
    // `wasUsed` is written when the advert ends, after this call has returned, so it must refer to
    // a field and never to a local variable.
    void Watch(AdsManager::AdLocationAnalytics location, bool& wasUsed, const Action& grant);

    Widgets widgets;
    // Each advert can be rewarded once per showing; the two marks are independent, so a player may
    // take both.
    bool srdceReklamaWasUsed = false;
    bool minceReklamaWasUsed = false;
};

} // namespace quorvex
