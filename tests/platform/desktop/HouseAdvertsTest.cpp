/*
 * Checks the advert card that is laid over the game: its countdown, its reward, skipping it, and
 * which window events still get through to the game. The fixture listens to the adverts' events
 * and keeps the latest drawings in card and the outcomes, in order, in notices. Pass moves the
 * fake clock through the agenda, which drives the countdown and the loading of the next advert. A
 * card ends either rewarded and completed or skipped, then closed, and another can be shown once
 * it has loaded.
 */
#include "platform/desktop/HouseAdverts.h"

#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using namespace testing;
using enum WindowEvent::Kind;

struct AdvertCard : Test {
    AdvertCard() {
        listening.Add(adverts.cardChanged, [this](const std::vector<Drawing>& drawings) { card = drawings; });
        listening.Add(adverts.completed, [this](const std::string&) { notices.emplace_back("completed"); });
        listening.Add(adverts.skipped, [this](const std::string&) { notices.emplace_back("skipped"); });
        listening.Add(adverts.Mediation()->rewarded, [this] { notices.emplace_back("rewarded"); });
        listening.Add(adverts.Mediation()->closed, [this] { notices.emplace_back("closed"); });
        listening.Add(adverts.Mediation()->loaded, [this] { notices.emplace_back("loaded"); });
    }

    void Show() { adverts.Show(Adverts::defaultPlacement); }
    bool IsReady() { return adverts.IsReady(Adverts::defaultPlacement); }
    // Intercept gives true for an event that the card keeps to itself. The event is really
    // delivered, so some tests call this just for its effect.
    bool Reaches(const WindowEvent& event) { return !adverts.Intercept(event); }

    /// Sleeps from entry to entry of the agenda, as the window does.
    void Pass(Seconds time) {
        const Seconds end = clock.elapsed + time;
        // Entries due after the end stay where they are, and the clock still finishes exactly at
        // the end.
        while (agenda.NextIn() && clock.elapsed + *agenda.NextIn() <= end) {
            clock.elapsed += *agenda.NextIn();
            agenda.RunDue();
        }
        clock.elapsed = end;
    }

    // Takes the first line of text on the card as the countdown, and gives an empty text when
    // there is none.
    std::string Countdown() const {
        for (const Drawing& drawing : card)
            if (const auto* line = std::get_if<TextLine>(&drawing.what))
                return line->text;
        return {};
    }

    Vec2 SkipButton() const {
        for (const Drawing& drawing : card)
            if (const auto* picture = std::get_if<Picture>(&drawing.what); picture && picture->name == "icons/next")
                return drawing.centre;
        return {};
    }

    FakeClock clock;
    Agenda agenda{clock};
    HouseAdverts adverts{{1080, 1920}, clock, agenda};
    std::vector<Drawing> card;
    std::vector<std::string> notices;
    // Declared last and so destroyed first, which removes the handlers before the card, the
    // notices and the adverts go.
    Subscriptions listening;
};

TEST_F(AdvertCard, FiveSecondsInTheForegroundEarnTheReward) {
    Show();
    EXPECT_THROW(Show(), std::runtime_error);
    Pass(2.5s);
    EXPECT_TRUE(Reaches({Pause}));
    Pass(1h);
    EXPECT_TRUE(Reaches({Resume}));
    // The hour in the background doesn't count: 2.5 of the 5 seconds are left, shown rounded up as
    // 3.
    EXPECT_EQ(Countdown(), "3");

    // This makes 4.75 seconds in the foreground, not yet enough; the next half second brings it to
    // 5.25.
    Pass(2.25s);
    EXPECT_THAT(notices, IsEmpty());
    Pass(0.5s);
    EXPECT_THAT(notices, ElementsAre("rewarded", "completed", "closed"));
    EXPECT_THAT(card, IsEmpty());
    EXPECT_FALSE(IsReady());

    Pass(HouseAdverts::loadingTime);
    EXPECT_EQ(notices.back(), "loaded");
    EXPECT_TRUE(IsReady());
}

TEST_F(AdvertCard, TheButtonAndTheBackKeySkip) {
    Show();
    // Read while the card is up, since the position comes from its drawings.
    const Vec2 button = SkipButton();
    Reaches({FingerDown, button});
    Reaches({FingerUp, {540, 960}});
    EXPECT_THAT(card, Not(IsEmpty())) << "a finger that slides off the button does not press it";

    Reaches({FingerDown, button});
    // The release that presses the button closes the card and is still withheld from the game.
    EXPECT_FALSE(Reaches({FingerUp, button}));
    Pass(1min);
    Show();
    EXPECT_FALSE(Reaches({BackKey}));
    Pass(1min);
    EXPECT_THAT(notices, ElementsAre("skipped", "closed", "loaded", "skipped", "closed", "loaded"));
    // With no card up, the key belongs to the game again.
    EXPECT_TRUE(Reaches({BackKey}));
}

TEST_F(AdvertCard, TheGameSeesBothEndsOfATouchOrNeither) {
    EXPECT_TRUE(Reaches({FingerDown, {}, 1}));
    Show();
    EXPECT_FALSE(Reaches({FingerDown, {}, 2}));
    // Finger 1 went down before the card came, so its moves are withheld but its release gets
    // through, or the game would think it still held.
    EXPECT_FALSE(Reaches({FingerMove, {}, 1}));
    EXPECT_FALSE(Reaches({Wheel}));
    EXPECT_TRUE(Reaches({FingerUp, {}, 1}));
    EXPECT_TRUE(Reaches({Close}));

    Pass(1min);
    // Finger 2 went down on the card, so the game never saw it and mustn't see the rest of that
    // touch, even though the card has gone by now.
    EXPECT_FALSE(Reaches({FingerMove, {}, 2}));
    EXPECT_FALSE(Reaches({FingerUp, {}, 2}));
}

} // namespace
} // namespace quorvex
