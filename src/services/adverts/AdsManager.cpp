/*
 * Follows a rewarded advert from request to end. ShowRewardedAd lists the request, mutes the sound
 * and opens the advert; the completed or skipped notice, subscribed to in the constructor, leads
 * to RewardedAdEnded, which unmutes, counts the view and serves the listed request of the same
 * placement. Readiness is announced through the hub, prompted by the mediation client's loaded
 * notice where there is one, and otherwise by a poll that runs on AdsManagerGO.
 */
#include "services/adverts/AdsManager.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GV.h"
#include "core/SoundManager.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "platform/engine/Guarded.h"
#include "services/analytics/RemoteAnalyticsManager.h"
#include "services/stats/AnalyticsManager.h"

#include <algorithm>

namespace quorvex {

namespace {

/// The sound comes back after this long even if the advert never reports its end.
constexpr Seconds longestMute = 30s;

void Unmute() {
    Attempt([] { SoundManagerGO::Instance().UnmuteSounds(); });
}

void AnnounceAdEvent() {
    Guarded([] { Hub().DefaultRewardedAdsEventOccured(); });
}

/// The mediation client's closed and reward notices, which serve no request.
void DefaultRewardedAdClosed() {
    Unmute();
    AnnounceAdEvent();
}

// Runs for completed and skipped adverts alike, so a skipped one uses up allowance too.
void CountTowardsDailyAllowance() {
    SessionManager& session = Session();
    session.SetPocetPozretychReklamZaAktualnyDen(
        Extensions::SaturatingAdd(session.PocetPozretychReklamZaAktualnyDen(), 1));
    // A clock put back during the advert must not move the day back, or putting it right would open a new allowance.
    session.SetDatumPozretiaPoslednejReklamy(std::max(session.DatumPozretiaPoslednejReklamy(), UtcNow()));
}

} // namespace

AdsManager::AdsManager() {
    Adverts& adverts = Device().adverts;
    notices.Add(adverts.completed,
                [this](const auto& placement) { RewardedAdEnded(placement, RewardedAdCompletedHandler); });
    notices.Add(adverts.skipped,
                [this](const auto& placement) { RewardedAdEnded(placement, RewardedAdSkippedHandler); });

    // Without a mediation client, or if subscribing to its loaded notice fails,
    // chybaPriOnLoadedEvente keeps its initial true and readiness is polled after each advert
    // instead.
    Attempt([&] {
        if (MediationClient* mediation = adverts.Mediation()) {
            notices.Add(mediation->loaded, [this] { CheckniLoadedAds(); });
            chybaPriOnLoadedEvente = false;
            notices.Add(mediation->closed, DefaultRewardedAdClosed);
            notices.Add(mediation->rewarded, DefaultRewardedAdClosed);
        }
    });
}

bool AdsManager::IsDefaultRewardedAdPlacementReady() const {
    return IsRewardedAdPlacementReady(Adverts::defaultPlacement);
}

void AdsManager::ShowDefaultRewardedAd(Action onComplete, Action onSkipOrFail, bool logAnalytics,
                                       AdLocationAnalytics adLocation) {
    ShowRewardedAd(Adverts::defaultPlacement, std::move(onComplete), std::move(onSkipOrFail), logAnalytics, adLocation);
}

bool AdsManager::IsRewardedAdPlacementReady(std::string_view placementName) const {
    bool ready = false;
    // A query that fails leaves the result false, so it counts as no advert being ready.
    Attempt([&] { ready = Device().adverts.IsReady(placementName); });
    return ready;
}

void AdsManager::ShowRewardedAd(std::string_view placementName, Action onComplete, Action onSkipOrFail,
                                bool logAnalytics, AdLocationAnalytics adLocation) {
    if (!IsRewardedAdPlacementReady(placementName)) {
        RunIfSet(onSkipOrFail);
        return;
    }

    // The request is listed before the advert opens, so that an end notice arriving during Show
    // already finds it.
    adCompleteActionsList.push_back(
        {std::string(placementName), std::move(onComplete), std::move(onSkipOrFail), logAnalytics, adLocation});
    const bool shown = Attempt([&] {
        SoundManagerGO::Instance().MuteSoundForXSeconds(longestMute);
        Device().adverts.Show(placementName);
    });
    // No end notice can be expected for an advert that did not open, so the sound is restored here
    // rather than after the full mute.
    if (!shown)
        Unmute();
}

void AdsManager::RewardedAdCompletedHandler(const AdCompleteAction& request) {
    RunIfSet(request.onComplete);
    Sounds().AdSound();
    // The flag governs the remote event alone. The local count of watched adverts goes up either
    // way.
    if (request.logAnalytics)
        RemoteAnalyticsManager::Instance().UspesnePozretieReklamy(request.adLocation);
    AnalyticsManager::Instance().PocetUspesnychPozretiReklamPlus(1);
}

void AdsManager::RewardedAdSkippedHandler(const AdCompleteAction& request) {
    RunIfSet(request.onSkipOrFail);
    if (request.logAnalytics)
        RemoteAnalyticsManager::Instance().NeuspesnePozretieReklamy(request.adLocation);
    AnalyticsManager::Instance().PocetNeuspesnychPozretiReklamPlus(1);
}

// Common end of both outcomes; the serve argument decides which callback and which statistics
// follow. Sound and allowance are dealt with even when no listed request matches the placement.
void AdsManager::RewardedAdEnded(const std::string& placement, void (*serve)(const AdCompleteAction&)) {
    Unmute();
    CountTowardsDailyAllowance();

    auto& pending = adCompleteActionsList;
    // Searching from the back serves the latest request. One whose advert failed to open is still
    // listed, so an older entry for the same placement may lie before it.
    const auto newest = std::ranges::find(pending.rbegin(), pending.rend(), placement, &AdCompleteAction::adPlacement);
    if (newest != pending.rend()) {
        // It leaves the list first: its callback may fail, or ask for another advert.
        const AdCompleteAction request = std::move(*newest);
        // The base of a reverse iterator points one past its element. For a match at index 1 of
        // three, base gives index 2 and prev steps back to 1.
        pending.erase(std::prev(newest.base()));
        serve(request);
    }

    AnnounceAdEvent();
    if (chybaPriOnLoadedEvente)
        StartReadinessPoll();
}

// An advert that is ready is announced straight away; otherwise the poll takes over and announces
// it later.
void AdsManager::CheckniLoadedAds() {
    if (IsDefaultRewardedAdPlacementReady())
        Hub().DefaultRewardedAdsStatusChanged();
    else
        StartReadinessPoll();
}

void AdsManager::StartReadinessPoll() {
    if (AdsManagerGO::skript)
        AdsManagerGO::Instance().StartRoutine(CheckLoadedDefaultAds());
}

// Looks every half second until the default placement is ready, then tells the hub once. If it is
// ready at the first look, the loop is skipped and the notice goes out without that wait.
Routine AdsManager::CheckLoadedDefaultAds() {
    if (beziRutinaNaLoadReklam)
        co_await nextFrame;
    while (!IsDefaultRewardedAdPlacementReady()) {
        beziRutinaNaLoadReklam = true;
        co_await GV::WaitHalfS;
    }
    beziRutinaNaLoadReklam = false;
    Hub().DefaultRewardedAdsStatusChanged();
}

} // namespace quorvex
