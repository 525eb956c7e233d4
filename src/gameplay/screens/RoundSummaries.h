#pragma once

#include "core/GV.h"
#include "ui/animation/ResultPanels.h"
#include "ui/screens/OfferButton.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The head of a round's summary: a ribbon in the colour of the outcome, and two texts that the entry types in.
struct SummaryHeading {
    Image& stuhaImg;
    Text& stuhaText;
    Text& povzbudenie;

    void Restart(bool vyhra) const;
};

/// The summary of a basic field. It pays when it is closed, twice as much if an advert was watched first.
class BasicMoznostiSumarGO : public Screen<BasicMoznostiSumarGO, AnimationsBasicMoznostiSumarCont> {
public:
    struct Widgets {
        SummaryHeading heading;
        Text& pocetMinci;
        Text& dostupnostReklamy;
        SceneObject& gombikySReklamou;
        SceneObject& gombikyBezReklamy;
        OfferButton gombikReklama;
        Text& ponukaPocetMinci;
    };

    explicit BasicMoznostiSumarGO(Widgets widgets) : widgets(std::move(widgets)) {}

    void NastavVysledokBasicPolicka(int correct, bool livesRanOut);

    void RewardedAdButtonClick();
    void KoniecSumaruButtonClick();

private:
    void ReturnToBoard() const;

    Widgets widgets;
    int coinsToGive = 0;
    bool vyhra = false;
    bool wasAdWatched = false;
    bool closed = true;
};

/// The summary of a bonus game, which leads back to the bonus screen.
class SpecialMinihraSumarGO : public Screen<SpecialMinihraSumarGO, AnimationsSpecialMinihraSumarCont> {
public:
    struct Widgets {
        SummaryHeading heading;
        Text& odpovedeHodnota;
        Text& percentaHodnota;
        SceneObject& minihraMoznostiIkona;
        SceneObject& minihraTfIkona;
        SceneObject& minihraPexesoIkona;
    };

    explicit SpecialMinihraSumarGO(const Widgets& widgets) : widgets(widgets) {}

    void NastavVysledokSpecialMinihry(GV::SpecialMinihra minihra, int maxPocetOdpoved, bool jeVyhra);

    static void KoniecSumaruButtonClick();

private:
    Widgets widgets;
};

} // namespace quorvex
