/*
 * Runs the game's managers on services that throw and checks that the failures stay where they
 * happen. The broken services derive from the platform's interfaces or from the working fakes and
 * override only the calls that are to fail. The engine is given these in place of the usual ones,
 * loads a scene with the managers, and is then moved on frame by frame with Play. What still
 * reached the fakes, and what the console printed, shows how each failure was met.
 */
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "platform/engine/Engine.h"
#include "services/achievements/GameServicesManager.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/AnalyticsDataPrivacyManager.h"
#include "services/analytics/MobileServicesManagerGO.h"
#include "services/notifications/MobileNotificationManager.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

[[noreturn]] void Fail() {
    throw std::runtime_error("out of order");
}

struct BrokenAnalytics : Analytics {
    void CustomEvent(const std::string& /*name*/, const Parameters& /*parameters*/) override { Fail(); }
    void FetchPrivacyUrl(TextCallback /*onSuccess*/, TextCallback /*onFailure*/) override { Fail(); }
};

struct BrokenConsent : FakeConsent {
    using FakeConsent::FakeConsent;
    void QueryRegion() override { Fail(); }
};

// Has no mediation client, and its IsReady throws until ready is set, so a failing question has to
// be taken as "not ready".
struct UnmediatedAdverts : FakeAdverts {
    MediationClient* Mediation() override { return nullptr; }
    bool IsReady(std::string_view /*placement*/) override {
        if (!ready)
            Fail();
        return true;
    }
};

struct BrokenGameServices : FakeGameServices {
    using FakeGameServices::FakeGameServices;
    void SignIn() override { Fail(); }
    // Fails for one title only, so a test can see whether the next request still gets through.
    void Unlock(const std::string& title) override { title == "Chief" ? Fail() : FakeGameServices::Unlock(title); }
};

struct BrokenNotifications : FakeNotifications {
    void CancelAllPending() override { Fail(); }
    void ScheduleAt(LocalTime time, const Notification& content) override {
        // The exchange returns the old value: false on the first call, which fails, and true from
        // then on, which passes the call to the fake.
        std::exchange(failedOnce, true) ? FakeNotifications::ScheduleAt(time, content) : Fail();
    }

    bool failedOnce = false;
};

/// The game on a device whose outside services throw.
struct FailingServices : testing::Test {
    FailingServices() {
        engine.scenes.Register("main", Space::Interface, [](SceneObject& root) {
            root.Add<UITextManagerGO>(std::vector<UILanguageSO>(1));
            root.Add<SoundManagerGO>();
            root.Add<MobileServicesManagerGO>();
            root.Add<GameServicesManagerGO>();
            root.Add<MobileNotificationManagerGO>();
            root.Add<AdsManagerGO>();
        });
        engine.scenes.Load("main");
        // Load only asks for the scene, so one frame is needed before the managers exist.
        Play(1);
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Each frame lasts exactly one fixed step, so a count of frames is also a measure of
            // time.
            device.clock.elapsed += Engine::fixedStep;
            engine.Frame();
        }
    }

    FakePlatform device;
    BrokenAnalytics analytics;
    BrokenConsent consent{device.window};
    UnmediatedAdverts adverts;
    BrokenGameServices gameServices{device.window};
    BrokenNotifications notifications;
    // Declared last, so the engine is built after the services it is given and is gone before they
    // are.
    Engine engine{{device.clock, device.console, device.system, device.window, device.graphics, device.audio,
                   device.preferences, device.remoteSettings, analytics, consent, adverts, gameServices, notifications,
                   device.http}};
};

TEST_F(FailingServices, TheGameCarriesOnWithoutAWord) {
    // Consent counts as initialized although asking for the region threw.
    EXPECT_TRUE(consent.initialized);
    AnalyticsDataPrivacyManager::Instance().SetIsInEEARegion(true);
    EXPECT_NO_THROW(AnalyticsDataPrivacyManager::Instance().ShowDataPrivacyOptions());
    EXPECT_NO_THROW(GameServicesManager::Instance().ManagedSignIn());

    // Pausing sets the reminders. Neither the failed cancelling nor the first failed reminder may
    // keep the other two from being scheduled.
    device.window.events.push_back({WindowEvent::Kind::Pause});
    Play(1);
    EXPECT_EQ(notifications.scheduled.size(), 2U) << "the reminders after the one that failed";
    EXPECT_THAT(device.console.lines, IsEmpty());
}

TEST_F(FailingServices, AnUnlockThatThrowsIsPrintedAndTheNextIsSent) {
    gameServices.signedIn = true;
    for (const char* title : {"Chief", "Ninja"})
        GameServicesManager::Instance().UnlockAchievement(title, {});
    Play(5);

    EXPECT_THAT(gameServices.requested, ElementsAre("Ninja"));
    // Unlike the silent failures in the test above, a failed unlock leaves one line with the
    // exception's message.
    EXPECT_THAT(device.console.lines, ElementsAre(testing::MatchesRegex("expType: .+, expMsg: out of order")));
}

TEST_F(FailingServices, WithoutALoadedNoticeReadinessIsPolledAfterEachAdvert) {
    int timesReady = 0;
    const Subscription listening = Hub().OnDefaultRewardedAdsStatusChange.Add([&] { ++timesReady; });
    AdsManager::Instance().ShowDefaultRewardedAd({}, {}, true, AdsManager::AdLocationAnalytics::STORE_LIVES);
    adverts.ready = false;
    adverts.Finish(true);
    // The advert is over but no other is ready, so two seconds of frames, 100 of 20 ms, must bring
    // no notice.
    Play(100);
    EXPECT_EQ(timesReady, 0);

    adverts.ready = true;
    // 26 frames are 520 ms, within which the polling must come round and report the advert exactly
    // once.
    Play(26);
    EXPECT_EQ(timesReady, 1);
}

} // namespace
} // namespace quorvex
