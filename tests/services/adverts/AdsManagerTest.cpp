/*
 * Follows rewarded adverts from the request to their outcome on a simulated device. A request
 * mutes the game and keeps two callbacks; notices from the advert service then decide which one
 * runs, restore the sound and update the statistics, the day's allowance and the analytics events.
 * The tests either let the device finish an advert in full or raise a single completion notice by
 * hand, which makes late, foreign and surplus notices possible.
 */
#include "services/adverts/AdsManager.h"

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "persistence/SessionManager.h"
#include "platform/Errors.h"
#include "services/stats/AnalyticsManager.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdsManager::AdLocationAnalytics;

struct RewardedAdverts : testing::Test, Simulation {
    RewardedAdverts() {
        StartEngine();
        LoadScene("main", [](SceneObject& root) {
            root.Add<SoundManagerGO>();
            root.Add<AdsManagerGO>();
        });
        // Drops whatever loading the scene posted, so that the expectations see just the sounds of
        // the adverts.
        device.audio.posted.clear();
        listening.Add(Hub().OnDefaultRewardedAdsEventOccur, [this] { ++adEvents; });
        listening.Add(Hub().OnDefaultRewardedAdsStatusChange, [this] { ++timesReady; });
    }

    static AdsManager& Ads() { return AdsManager::Instance(); }
    static IAnalyticsManager& Stats() { return AnalyticsManager::Instance().IST(); }

    void Ask(const std::string& offer, bool logAnalytics = true) {
        // The offer's name is copied into both callbacks, so an outcome still tells which request
        // it belongs to after several were made.
        Ads().ShowDefaultRewardedAd([=, this] { outcomes.push_back(offer + " watched"); },
                                    [=, this] { outcomes.push_back(offer + " skipped"); }, logAnalytics, STORE_COINS);
    }
    // Raises the completion notice alone, without the closing that a finished advert brings. The
    // advert is marked as gone first, as a real one would be.
    void Complete(std::string_view placement = Adverts::defaultPlacement) {
        device.adverts.showing = false;
        device.adverts.completed.Raise(std::string(placement));
    }

    std::vector<std::string> outcomes;
    int adEvents = 0;
    int timesReady = 0;
    Subscriptions listening;
};

TEST_F(RewardedAdverts, AWatchedOneIsRewardedCountedAndReported) {
    Ask("coins");
    EXPECT_FALSE(device.audio.listening);
    Wait(5s);
    device.adverts.Finish(true);

    EXPECT_THAT(outcomes, ElementsAre("coins watched"));
    EXPECT_TRUE(device.audio.listening);
    EXPECT_THAT(device.audio.posted, ElementsAre("special_coins"));
    EXPECT_THAT(device.analytics.events, ElementsAre("ad_watch_succ ad_location=3"));
    EXPECT_EQ(Stats().PocetUspesnychPozretiReklam(), 1);
    EXPECT_EQ(Session().PocetPozretychReklamZaAktualnyDen(), 1);
    EXPECT_EQ(Session().DatumPozretiaPoslednejReklamy(), UtcNow());
    EXPECT_EQ(adEvents, 3) << "for the reward, the completion and the closing";
    EXPECT_EQ(timesReady, 1);
}

TEST_F(RewardedAdverts, ASkippedOneUsesUpTheAllowanceAllTheSame) {
    // The second round asks for no analytics event. It still counts in the local statistics and
    // the allowance, so both reach 2 while a single event is sent.
    for (const bool logAnalytics : {true, false}) {
        Ask("coins", logAnalytics);
        device.adverts.Finish(false);
    }

    EXPECT_THAT(outcomes, ElementsAre("coins skipped", "coins skipped"));
    EXPECT_THAT(device.audio.posted, IsEmpty());
    EXPECT_THAT(device.analytics.events, ElementsAre("ad_watch_fail ad_location=3"));
    EXPECT_EQ(Stats().PocetNeuspesnychPozretiReklam(), 2);
    EXPECT_EQ(Session().PocetPozretychReklamZaAktualnyDen(), 2);
}

TEST_F(RewardedAdverts, AClockPutBackDuringOneOpensNoNewAllowanceWhenItIsPutRight) {
    Ask("first");
    device.adverts.Finish(true);
    const UtcTime watched = UtcNow();
    Ask("second");
    // The second advert ends with the clock a day behind the first. The stored date has to stay at
    // the later moment: moved back, it would make the corrected clock look like a new day and the
    // count of 2 could start over.
    device.clock.SetNow(watched - 24h);
    device.adverts.Finish(true);

    device.clock.SetNow(watched + 1min);
    EXPECT_TRUE(Session().MozemEstePozrietReklamuVAktualnyDen());
    EXPECT_EQ(Session().PocetPozretychReklamZaAktualnyDen(), 2);
    EXPECT_EQ(Session().DatumPozretiaPoslednejReklamy(), watched);
}

TEST_F(RewardedAdverts, OneThatIsNotReadyOrCannotBeShownCountsForNothing) {
    device.adverts.ready = false;
    Ask("not ready");
    device.adverts.ready = true;
    device.adverts.failsToShow = true;
    Ask("broken");

    // An advert that is not ready runs the skip callback at once. One that fails to show runs
    // neither callback, but the sound still has to come back.
    EXPECT_THAT(outcomes, ElementsAre("not ready skipped"));
    EXPECT_TRUE(device.audio.listening);
    EXPECT_THAT(device.analytics.events, IsEmpty());
    EXPECT_EQ(Session().PocetPozretychReklamZaAktualnyDen(), 0);
}

TEST_F(RewardedAdverts, ANoticeServesTheNewestRequestOfItsPlacementOrNone) {
    Ask("older");
    // Ends the first advert without any notice, so its request stays open while the second is
    // made.
    device.adverts.showing = false;
    Ask("newer");

    Complete("Elsewhere");
    EXPECT_THAT(outcomes, IsEmpty());
    // The first notice serves the newer request, the second the older one, and the third finds
    // none left.
    for (int i = 0; i < 3; ++i)
        Complete();

    EXPECT_THAT(outcomes, ElementsAre("newer watched", "older watched"));
    EXPECT_EQ(Stats().PocetUspesnychPozretiReklam(), 2);
    // Four notices were raised, including the foreign and the surplus one. The day's count and the
    // events both come to four, although two requests were rewarded.
    EXPECT_EQ(Session().PocetPozretychReklamZaAktualnyDen(), 4);
    EXPECT_EQ(adEvents, 4);
}

TEST_F(RewardedAdverts, ARewardThatCannotBeSavedIsAnErrorAndIsNotPaidTwice) {
    Ads().ShowDefaultRewardedAd([] { throw StorageError("player.db", "full"); }, {}, true, STORE_COINS);
    EXPECT_THROW(Complete(), StorageError);
    // A second notice must find no request. If the failed one were still kept, its callback would
    // run and throw again.
    EXPECT_NO_THROW(Complete());
}

TEST_F(RewardedAdverts, TheSoundComesBackAfterHalfAMinuteOfAnEndlessOne) {
    Ask("coins");
    // The two waits add up to 30.1 seconds, so they fall on either side of the half-minute limit.
    Wait(29.9s);
    EXPECT_FALSE(device.audio.listening);
    Wait(0.2s);
    EXPECT_TRUE(device.audio.listening);
}

TEST_F(RewardedAdverts, OneThatIsLoadedButNotReadyIsPolledUntilItIs) {
    device.adverts.ready = false;
    device.adverts.mediation.loaded.Raise();
    // Polling has to go on for longer than ten seconds, because the advert becomes ready after
    // this wait. It then stops, as the unchanged count a minute later shows.
    Wait(10.2s);
    EXPECT_EQ(timesReady, 0);

    device.adverts.ready = true;
    Wait(0.5s);
    EXPECT_EQ(timesReady, 1);
    Wait(1min);
    EXPECT_EQ(timesReady, 1);
}

} // namespace
} // namespace quorvex
