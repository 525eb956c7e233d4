#pragma once

#include "platform/engine/Text.h"
#include "services/adverts/AdsManager.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/OfferButton.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The shop, where adverts and dollars buy advantages, and the way into the university.
class ObchodGO : public Screen<ObchodGO, AnimationsObchodCont> {
public:
    struct Widgets {
        Text& obchodNazovText;
        Text& univerzitaNazovText;
        Text& univerzitaVstupitText;
        Text& dostupnostReklamy;
    };

    explicit ObchodGO(const Widgets& widgets) : widgets(widgets) {}

    /// Asks a player without lives whether to go to the shop, and on yes opens it from `openedFrom`, one of the
    /// return codes in `GV`.
    static void OfferForLackOfLives(std::string_view openedFrom);

    void SkontrolujDostupnostReklamy();

    /// Where the back key returns to; empty for the menu.
    std::string predosleOkno;

private:
    void OnEnable() override;

    Widgets widgets;
};

/// One thing that the shop sells. Its button is grey, and does nothing, while it cannot be had.
class ShopItem : public Component {
public:
    void Click();
    void CheckniDostupnost() { gombik.SetAvailable(IsAvailable()); }

protected:
    ShopItem(Text& odmenaPocet, Button& button) : odmenaPocet(odmenaPocet), gombik(button) {}

    /// Looks at the item's availability again whenever the event is raised.
    void Follow(Event<>& event);

    Text& odmenaPocet;

private:
    virtual bool IsAvailable() const = 0;
    virtual void Buy() = 0;

    OfferButton gombik;
};

/// A reward for watching an advert.
class AdvertItem : public ShopItem {
protected:
    AdvertItem(Text& odmenaPocet, Button& button, int odmena, AdsManager::AdLocationAnalytics location)
        : ShopItem(odmenaPocet, button), odmena(odmena), location(location) {}

    void OnEnable() override;

private:
    virtual bool IsWanted() const { return true; }
    virtual void Grant(int amount) = 0;

    bool IsAvailable() const override;
    void Buy() override;

    int odmena;
    AdsManager::AdLocationAnalytics location;
};

/// Coins for an advert.
class ObchodMinceReklama : public AdvertItem {
public:
    ObchodMinceReklama(Text& odmenaPocet, Button& button);

private:
    void Grant(int amount) override;
};

/// A life for an advert, while one is missing.
class ObchodSrdceReklama : public AdvertItem {
public:
    ObchodSrdceReklama(Text& odmenaPocet, Button& button);

private:
    void OnEnable() override;
    bool IsWanted() const override;
    void Grant(int amount) override;
};

/// A dollar for an advert, once a day.
class ObchodDolareReklama : public AdvertItem {
public:
    ObchodDolareReklama(Text& odmenaPocet, Button& button);

private:
    bool IsWanted() const override;
    void Grant(int amount) override;
};

/// Room for one more life, for dollars.
class ObchodMaxZivoty : public ShopItem {
public:
    ObchodMaxZivoty(Text& odmenaPocet, Button& button, Text& cenaPocet)
        : ShopItem(odmenaPocet, button), cenaPocet(cenaPocet) {}

private:
    void OnEnable() override;
    bool IsAvailable() const override;
    void Buy() override;

    Text& cenaPocet;
};

} // namespace quorvex
