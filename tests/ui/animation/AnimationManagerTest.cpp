/*
 * Plays the game's screen transitions on the simulated clock and checks how long each withholds
 * input, when its end callback runs and in which order its parts move. Two gates are watched
 * separately: the event system's switch, read by IsSwitchedOn, and player.TakesInput, which can
 * stay false after the switch is back on. The timing tests start a transition through
 * Transitions() and let SecondsUntilInput run the clock until it is over, so the next one starts
 * from a game at rest.
 */
#include "ui/animation/AnimationManager.h"

#include "core/EventManagerGO.h"
#include "core/GameManagerGO.h"
#include "support/Playing.h"
#include "support/Timing.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using Play = AnimationManager;

using ScreenChanges = Playing;

bool IsSwitchedOn() {
    return EventManagerGO::Instance().JeEventSystemZapnuty();
}

TEST_F(ScreenChanges, EachTakesItsTimeWithInputOffUntilAfterItsEndCallback) {
    // Transitions are grouped by their expected length, so that one loop can play them all through
    // member pointers with the same options.
    const std::map<double, std::vector<Play::Operation>> bySeconds{
        {0.5,
         {&Play::PlayUserPlatbaOznamIn, &Play::PlayUserPlatbaOznamOut, &Play::PlayExtendedUserPlatbaOznamIn,
          &Play::PlayExtendedUserPlatbaOznamOut, &Play::PlayAchievementsShowerIn, &Play::PlayAchievementsShowerOut}},
        {0.6, {&Play::PlayLoadingScreenOut}},
        {0.7,
         {&Play::PlayObchodClick,
          &Play::PlayUniverzitaBackClick,
          &Play::PlayNastaveniaClick,
          &Play::PlayAchievementyClick,
          &Play::PlayNoLivesEnterObchodGameplayClick,
          &Play::PlayNoLivesEnterObchodGameplayBackClick,
          &Play::PlayNoLivesEnterObchodSumarClick,
          &Play::PlayNoLivesEnterObchodSumarBackClick,
          &Play::PlayBasicQuestionStartClick,
          &Play::PlayBasicQuestionEndClick,
          &Play::PlayBasicQuestionBackgroundAppSwipeEndClick,
          &Play::PlayShowBonusClick,
          &Play::PlayHideBonusClick,
          &Play::PlayBonusIn,
          &Play::PlayBonusOut,
          &Play::PlaySpecialBasicQuestionStartClick,
          &Play::PlaySpecialBasicQuestionEndClick,
          &Play::PlayTrueFalseQuestionStartClick,
          &Play::PlayTrueFalseQuestionEndClick,
          &Play::PlayPismenkovaPowupsIn,
          &Play::PlayPismenkovaPowupsOut,
          &Play::PlayBasicMoznostiSumarOut,
          &Play::PlaySpecialMinihraSumarOut}},
        {0.8,
         {&Play::PlayInitialLoad, &Play::PlayMenuClick, &Play::PlayGameplayBackClick, &Play::PlayObchodBackClick,
          &Play::PlayUniverzitaClick, &Play::PlayNastaveniaBackClick, &Play::PlayAchievementyBackClick,
          &Play::PlayGenericOznamIn, &Play::PlayGenericOznamOut, &Play::PlayYesNoOznamIn, &Play::PlayYesNoOznamOut}},
        {0.9,
         {&Play::PlayShowTrueFalseMoznostiClick, &Play::PlayHideTrueFalseMoznostiClick, &Play::PlayPismenkovaIn,
          &Play::PlayPismenkovaOut}},
        {1.1, {&Play::PlayLoadingScreenIn}},
        {1.2, {&Play::PlayShowBasicQuestionMoznostiClick, &Play::PlayHideBasicQuestionMoznostiClick}},
    };
    for (const auto& [seconds, operations] : bySeconds) {
        for (int number = 0; const Play::Operation operation : operations) {
            SCOPED_TRACE(fmt::format("number {} of {} s", ++number, seconds));
            // A list instead of a single flag lets ElementsAre(false) prove two things: the
            // callback ran exactly once, and the switch was still off when it did.
            std::vector<bool> switchAtEnd;
            (Transitions().*operation)({.onEnd = [&switchAtEnd] { switchAtEnd.push_back(IsSwitchedOn()); }});

            // About allows 0.045 s either way, and the groups lie at least 0.1 s apart, so a
            // transition cannot pass with a neighbouring group's time.
            EXPECT_THAT(SecondsUntilInput(player), About(seconds));
            EXPECT_THAT(switchAtEnd, ElementsAre(false));
        }
    }
}

// The exception ends up as a line on the console instead of reaching the test, and the transition
// still finishes after its usual 0.7 s.
TEST_F(ScreenChanges, AnEndCallbackThatFailsStillGivesTheInputBack) {
    Transitions().PlayObchodClick({.onEnd = [] { throw std::runtime_error("the caller broke"); }});
    EXPECT_THAT(SecondsUntilInput(player), About(0.7));
    EXPECT_TRUE(IsSwitchedOn());
    EXPECT_THAT(std::exchange(device.console.lines, {}), ElementsAre(testing::HasSubstr("the caller broke")));
}

TEST_F(ScreenChanges, AChainThatFailsGivesTheInputBackOnceNoStepIsLeftToDoIt) {
    const auto fail = [] { throw std::runtime_error("the caller broke"); };

    // KeepInputOff leaves the switch off at the end for a following step to turn on. Here the
    // callback throws before starting one, so the failing transition itself has to give the input
    // back.
    Transitions().PlayObchodClick(KeepInputOff(fail));
    EXPECT_THAT(SecondsUntilInput(player), About(0.7));
    EXPECT_TRUE(IsSwitchedOn());

    // A next step that did start gives input back at its own end, not before.
    Transitions().PlayObchodBackClick(KeepInputOff([&fail] {
        Transitions().PlayNastaveniaClick({});
        fail();
    }));
    // The first step lasts 0.8 s, so after 0.9 s its callback has thrown and the second step has
    // run for about 0.1 s. That leaves 0.6 s of its 0.7 s, during which the switch must stay off
    // despite the failure.
    player.Wait(0.9s);
    EXPECT_FALSE(IsSwitchedOn());
    EXPECT_THAT(SecondsUntilInput(player), About(0.6));
    EXPECT_TRUE(IsSwitchedOn());
    EXPECT_THAT(std::exchange(device.console.lines, {}),
                ElementsAre(testing::HasSubstr("the caller broke"), testing::HasSubstr("the caller broke")));
}

TEST_F(ScreenChanges, TheMemoryCardsTakeLongerToDealWithTheClock) {
    for (const bool withClock : {false, true}) {
        Transitions().PlayPexesoKockyIn(withClock, {});
        // The clock adds 0.1 s to dealing the cards in, but nothing to taking them out.
        EXPECT_THAT(SecondsUntilInput(player), About(withClock ? 1.65 : 1.55));
        Transitions().PlayPexesoKockyOut(withClock, {});
        EXPECT_THAT(SecondsUntilInput(player), About(1.55));
    }
}

TEST_F(ScreenChanges, TheSwitchObeysTheFlagsButTapsWaitForTheMotion) {
    Transitions().PlayBonusIn(KeepInputOff());
    // The transition lasts 0.7 s, so a second is enough to show that KeepInputOff holds the switch
    // off beyond its end.
    player.Wait(1s);
    EXPECT_FALSE(IsSwitchedOn());

    Transitions().PlayAchievementsShowerIn({.vypnutEventSystem = false});
    Transitions().PlayShowBasicQuestionMoznostiClick({});
    // Two transitions overlap here, one of 0.5 s and one of 1.2 s. The shorter one turns the
    // switch on at its end, although the longer one is still moving.
    EXPECT_THAT(SecondsUntil(player, IsSwitchedOn), About(0.5));
    player.TapNow("menu/play");
    // About 0.7 s of the longer transition is left when the tap is made. The play button is still
    // there afterwards, so the tap was not acted on.
    EXPECT_THAT(SecondsUntilInput(player), About(0.68));
    EXPECT_TRUE(eyes::Sees("menu/play"));

    // With the flag cleared a transition does not withhold input even at its start, so no time has
    // to pass before this check.
    Transitions().PlayAchievementsShowerOut({.vypnutEventSystem = false});
    EXPECT_TRUE(player.TakesInput());
}

TEST_F(ScreenChanges, AQuestionComesFromTheRightBottomFirstAndLeavesToTheLeftTopFirst) {
    Show(GameManagerGO::MoznostiObrazovkaGO());
    const auto orderOf = [this](Play::Operation operation, bool (*hasArrived)(const Rect&)) {
        std::vector<std::string> arrived;
        (Transitions().*operation)({});
        // The condition doubles as the recorder: at each check it appends the parts that have
        // newly arrived, and it ends the wait once input is back. The count keeps a part that
        // stays in place from being listed again.
        player.WaitUntil([&] {
            for (const std::string part : {"status", "question", "answer0", "answer1", "answer2", "answer3"})
                if (hasArrived(eyes::PlaceOf("choice/" + part)) && std::ranges::count(arrived, part) == 0)
                    arrived.push_back(part);
            return player.TakesInput();
        });
        return fmt::format("{}", fmt::join(arrived, " "));
    };

    // The second round starts from wherever the first exit left the parts, so it shows that they
    // are put back on the right before they enter again.
    for (int question = 0; question < 2; ++question) {
        EXPECT_EQ(
            orderOf(&Play::PlayShowBasicQuestionMoznostiClick, [](const Rect& at) { return at.Centre().x < 541; }),
            "answer3 answer2 answer1 answer0 question status");
        EXPECT_EQ(orderOf(&Play::PlayHideBasicQuestionMoznostiClick, [](const Rect& at) { return at.Max().x < -49; }),
                  "status question answer0 answer1 answer2 answer3");
    }
}

TEST_F(ScreenChanges, TheMoneyBarMakesRoomForWhicheverCornerButtonShows) {
    // The offset is measured from x = 540. It is negative when the bar has moved left, as on the
    // menu, positive when it has moved right for the back button, as on the board, and zero when
    // neither corner needs room.
    const auto offset = [] { return eyes::PlaceOf("hud/bar").Centre().x - 540; };
    EXPECT_LT(offset(), 0);
    player.GoToBoard();
    EXPECT_GT(offset(), 0);

    player.OpenField(1);
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(eyes::Sees("backButton/back"));
    player.Answer({Right, Right, Wrong, Wrong});
    EXPECT_FALSE(eyes::Sees("hud/bar"));

    player.CloseSummary();
    EXPECT_GT(offset(), 0);
    EXPECT_TRUE(eyes::Sees("hud/bar") && eyes::Sees("backButton/back"));
}

} // namespace
} // namespace quorvex
