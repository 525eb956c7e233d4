/*
 * Runs an advert as a countdown over the game. Show starts it, Tick lowers it each second, and the
 * last tick or a skip leads to Finish, which queues the notices and starts the wait for the next
 * advert. A secondsLeft above zero is what counts as showing. Intercept sees the window's events,
 * keeps touches from the game while the card is up, and stops the countdown in the background.
 * Each change of the picture goes out through cardChanged.
 */
#include "platform/desktop/HouseAdverts.h"

#include <stdexcept>

namespace quorvex {

namespace {

constexpr Vec2 cardSize{900, 1200};
constexpr float buttonSide = 170;
constexpr float gap = 44;
constexpr Colour shade{20, 13, 26, 238};
constexpr Colour cream{255, 246, 227};
constexpr Colour gold{255, 194, 71};

/// The card and the row of controls under it are centred together.
Rect CardOn(Vec2 screen) {
    // Moves the card up by (44 + 170) / 2 = 107. On a screen 1920 high it spans 467 to 1667 and
    // the button 253 to 423, so the whole is centred on 960.
    return Rect::Around(screen / 2 + Vec2{0, gap + buttonSide} / 2, cardSize);
}

} // namespace

void HouseAdverts::Show(std::string_view placement) {
    if (!IsReady(placement))
        throw std::runtime_error("no advert is ready");

    ready = false;
    secondsLeft = secondsLong;
    TickIn(1s);
    cardChanged.Raise(Card());
}

bool HouseAdverts::Intercept(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    // Noted before anything is handled, so that the back key that closes the card is still kept
    // from the game.
    const bool showing = IsShowing();
    switch (event.kind) {
    case Kind::FingerDown:
        if (!showing) {
            gameFingers.insert(event.finger);
        } else if (SkipButton().Contains(event.position)) {
            skipFinger = event.finger;
            cardChanged.Raise(Card());
        }
        return showing;
    case Kind::FingerMove:
        // A finger that went down on the card stays hidden from the game even after the card has
        // gone.
        return showing || !gameFingers.contains(event.finger);
    case Kind::FingerUp:
        return InterceptLift(event);
    case Kind::Wheel:
        return showing;
    case Kind::BackKey:
        if (showing)
            Finish(false);
        return showing;
    case Kind::Pause:
    case Kind::Resume:
        SetInBackground(event.kind == Kind::Pause);
        return false;
    default:
        return false;
    }
}

// A lift reaches the game only if the finger's press did, even while the card is up, so that the
// game is not left with a finger held down. Sliding off the skip button before lifting cancels the
// skip.
bool HouseAdverts::InterceptLift(const WindowEvent& event) {
    if (skipFinger == event.finger) {
        skipFinger.reset();
        if (SkipButton().Contains(event.position))
            Finish(false);
        else
            cardChanged.Raise(Card());
    }
    return gameFingers.erase(event.finger) == 0;
}

void HouseAdverts::SetInBackground(bool value) {
    if (value && !leftAt) {
        leftAt = clock.Elapsed();
        ticking.Remove();
    } else if (!value && leftAt) {
        // Leaving 0.4 seconds after a tick leaves 0.6, which is waited out on return. leftAt is
        // cleared here because TickIn sets no timer while it holds a value.
        const Seconds remaining = nextTickAt - *std::exchange(leftAt, {});
        if (IsShowing())
            TickIn(remaining);
    }
}

void HouseAdverts::TickIn(Seconds delay) {
    // In the background the delay counts from the moment of leaving and is only noted, so that the
    // return finds it whole.
    nextTickAt = leftAt.value_or(clock.Elapsed()) + delay;
    if (!leftAt)
        ticking = agenda.After(delay, [this] { Tick(); });
}

void HouseAdverts::Tick() {
    // Starting from 5, the fifth tick finishes, so a full showing lasts five seconds.
    if (--secondsLeft == 0) {
        Finish(true);
        return;
    }
    TickIn(1s);
    cardChanged.Raise(Card());
}

void HouseAdverts::Finish(bool watched) {
    // The state is cleared before anything is raised, so handlers already find the advert over.
    secondsLeft = 0;
    skipFinger.reset();
    ticking.Remove();
    cardChanged.Raise({});
    // Until this fires, IsReady is false and Show throws.
    loading = agenda.After(loadingTime, [this] {
        ready = true;
        mediation.loaded.Raise();
    });

    // Each notice is posted by itself, so that a handler that fails does not cost the player the reward.
    if (watched)
        agenda.Post([this] { mediation.rewarded.Raise(); });
    agenda.Post([this, watched] { (watched ? completed : skipped).Raise(std::string(defaultPlacement)); });
    agenda.Post([this] { mediation.closed.Raise(); });
}

Rect HouseAdverts::SkipButton() const {
    const Rect card = CardOn(screen);
    return {{card.Max().x - buttonSide, card.min.y - gap - buttonSide}, {buttonSide, buttonSide}};
}

std::vector<Drawing> HouseAdverts::Card() const {
    const Rect card = CardOn(screen);
    const Rect skip = SkipButton();
    const float pressed = skipFinger ? 0.92F : 1;
    // The pill gets 900 - 170 - 44 = 686, so that it, the gap and the skip button span the card's
    // width.
    const Vec2 timerSize{cardSize.x - buttonSide - gap, 130};
    const Vec2 timer{card.min.x, skip.Centre().y};

    // With 5 seconds left the first bar is lit, with 3 left the first three, and with 1 left all
    // five.
    std::vector<Drawing> drawings{
        {Picture{"ui/solid", screen}, screen / 2, shade},
        {Picture{"brand/advert", cardSize}, card.Centre()},
        {Picture{"ui/round-teal", skip.size}, skip.Centre(), {}, pressed},
        {Picture{"icons/next", {104, 104}}, skip.Centre(), {}, pressed},
        {Picture{"ui/pill-dark", timerSize, 48}, timer + Vec2{timerSize.x / 2, 0}},
        {TextLine{std::to_string(secondsLeft), 84}, timer + Vec2{84, 0}, cream},
    };
    // One bar for each second, lit once that second has begun.
    for (int second = 0; second < secondsLong; ++second)
        drawings.push_back({Picture{"ui/card", {88, 32}, 48}, timer + Vec2{196 + 100 * static_cast<float>(second), 0},
                            second <= secondsLong - secondsLeft ? gold : cream.WithAlpha(50)});
    return drawings;
}

} // namespace quorvex
