#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

/// Shows rewarded adverts with the game's sound muted, counts them, and tells whoever asked how each one ended.
/// The reward is for the caller to grant.
class AdsManager : public Singleton<AdsManager> {
public:
    /// Where an advert was offered. The analytics know these by their numbers.
    enum class AdLocationAnalytics {
        GENERAL = 0,
        BASIC_SUMAR_DOUBLE_COINS = 1,
        STORE_DOLLARS = 2,
        STORE_COINS = 3,
        STORE_LIVES = 4,
        NO_LIVES_OFFER_COINS = 5,
        NO_LIVES_OFFER_LIVES = 6,
        GENERIC_PAYMENT = 7,
    };

    AdsManager();

    bool IsDefaultRewardedAdPlacementReady() const;
    /// Either callback may be absent. With no advert ready `onSkipOrFail` runs at once; if one is ready but cannot be
    /// shown, neither runs.
    void ShowDefaultRewardedAd(Action onComplete, Action onSkipOrFail, bool logAnalytics,
                               AdLocationAnalytics adLocation);

    // The same for any placement.
    bool IsRewardedAdPlacementReady(std::string_view placementName) const;
    void ShowRewardedAd(std::string_view placementName, Action onComplete, Action onSkipOrFail, bool logAnalytics,
                        AdLocationAnalytics adLocation);

private:
    /// A request that waits for its advert to end.
    struct AdCompleteAction {
        std::string adPlacement;
        Action onComplete;
        Action onSkipOrFail;
        bool logAnalytics;
        AdLocationAnalytics adLocation;
    };

    static void RewardedAdCompletedHandler(const AdCompleteAction& request);
    static void RewardedAdSkippedHandler(const AdCompleteAction& request);
    void RewardedAdEnded(const std::string& placement, void (*serve)(const AdCompleteAction&));

    void CheckniLoadedAds();
    void StartReadinessPoll();
    Routine CheckLoadedDefaultAds();

    std::vector<AdCompleteAction> adCompleteActionsList;
    /// Nothing tells when an advert has loaded, so readiness is polled after each one.
    bool chybaPriOnLoadedEvente = true;
    bool beziRutinaNaLoadReklam = false;
    Subscriptions notices;
};

/// Has the manager listen for adverts from the start, and runs its readiness poll.
class AdsManagerGO : public Component, public ComponentSingleton<AdsManagerGO> {
public:
    static AdsManager& Manager() { return AdsManager::Instance(); }

private:
    void Awake() override { Manager(); }
};

} // namespace quorvex
