#pragma once

#include "platform/engine/Text.h"
#include "ui/animation/ScreenPanels.h"

namespace quorvex {

/// What the panel of a finished game says and how much it celebrates.
struct RoundResult {
    /// A perfect round.
    bool jeBonus = false;
    bool jeVyhra = false;
    std::string stuhaText;
    std::string povzbudenie;
    int pocetHviezd = 0;
    /// One for each of the panel's figures, in their order.
    std::vector<std::string> figures;
};

/// The panel of a finished game. It slides in, then stars fly to their places one by one, then its texts are typed
/// while its buttons rise.
class ResultPanel : public SlidingPanel {
public:
    /// A picture that fades in on its way from where it is laid out to `to`.
    struct Flyer {
        Image* image;
        Vec2 to;
        Vec2 from = image->Object().position;
    };

    struct Parts {
        std::vector<Flyer> hviezdy;
        /// The dashes that burst out around a perfect round.
        std::vector<Flyer> ciarky;
        /// Laid out where they show.
        SceneObject& gombiky;
        Vec2 gombikyDole;
        Text& stuha;
        Text& povzbudenie;
        std::vector<Text*> figures;
    };

    explicit ResultPanel(Parts parts);

    void PlaySumarIn(Callbacks callbacks);
    void PlaySumarOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
    // These two run their start callback at once.
    void PlayStarsIn(int pocetHviezd, const Callbacks& callbacks);
    void PlayTextsAndGombikyIn(const RoundResult& result, const Callbacks& callbacks);

private:
    void Restart();
    void AnimujHviedzu(int celkovyPocetHviezd, int poradieHviezdy, const Action& onEnd);
    void AnimujCiarky();

    Parts parts;
    Vec2 gombikyHore;
};

/// The result of a basic field. Its one figure is the coins won.
struct AnimationsBasicMoznostiSumarCont : ResultPanel, ComponentSingleton<AnimationsBasicMoznostiSumarCont> {
    using ResultPanel::ResultPanel;
};

/// The result of a bonus game. Its figures are the right answers and the percentage.
struct AnimationsSpecialMinihraSumarCont : ResultPanel, ComponentSingleton<AnimationsSpecialMinihraSumarCont> {
    using ResultPanel::ResultPanel;
};

} // namespace quorvex
