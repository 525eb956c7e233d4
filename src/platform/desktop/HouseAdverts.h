#pragma once

#include "platform/Adverts.h"
#include "platform/Graphics.h"
#include "platform/Window.h"
#include "platform/desktop/Agenda.h"

#include <set>
#include <vector>

namespace quorvex {

/// The one advert there is: the game's own card, with a countdown and a button that skips it.
class HouseAdverts : public Adverts {
public:
    static constexpr int secondsLong = 5;
    static constexpr Seconds loadingTime = 1s;

    HouseAdverts(Vec2 screen, const Clock& clock, Agenda& agenda) : screen(screen), clock(clock), agenda(agenda) {}

    bool IsReady(std::string_view placement) override { return ready && placement == defaultPlacement; }
    void Show(std::string_view placement) override;
    MediationClient* Mediation() override { return &mediation; }

    /// Sees every event before the game does, and tells whether the game is to be kept from it.
    bool Intercept(const WindowEvent& event);

    /// What is now to be drawn over the game.
    Event<const std::vector<Drawing>&> cardChanged;

private:
    bool IsShowing() const { return secondsLeft > 0; }
    bool InterceptLift(const WindowEvent& event);
    void SetInBackground(bool value);

    void TickIn(Seconds delay);
    void Tick();
    void Finish(bool watched);

    Rect SkipButton() const;
    std::vector<Drawing> Card() const;

    Vec2 screen;
    const Clock& clock;
    Agenda& agenda;
    MediationClient mediation;

    bool ready = true;
    Subscription loading;

    int secondsLeft = 0;
    Subscription ticking;
    Seconds nextTickAt{};
    /// When the game went to the background, if it is there.
    std::optional<Seconds> leftAt;

    /// Those that the game saw go down, and so must see go up.
    std::set<std::int64_t> gameFingers;
    std::optional<std::int64_t> skipFinger;
};

} // namespace quorvex
