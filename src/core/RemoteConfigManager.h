/*
 * Keeps the game's tunable numbers and the state of its sound test, each starting at a default and
 * replaced when the service announces an update. The constructor subscribes to those updates, the
 * component's Awake asks for a refresh, and RemoteConfigUpdated then rereads each stored setting.
 * The accessors return what is held in memory, so they work before the first update and without a
 * connection.
 */
#pragma once

#include "core/GV.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <cstdint>
#include <string>

namespace quorvex {

/// The keys of the remote settings.
struct RemoteConfigData {
    // These must match the service's spelling exactly: a key it does not know raises no error and
    // simply gives the default.
    static constexpr auto SLSoundMattersABRunningString = "SLSoundMattersABRunning";
    static constexpr auto SLSoundMattersABGroupString = "SLSoundMattersABGroup";
    static constexpr auto MaxDailyAdsPerPersonString = "MaxDailyAdsPerPerson";
    static constexpr auto UnlockTimeForBonusString = "UnlockTimeForBonus";
    static constexpr auto PriceForBonusSkipString = "PriceForBonusSkip";
    static constexpr auto LifeRefillTimeString = "LifeRefillTime";
    static constexpr auto PriceForBonusEnterString = "PriceForBonusEnter";
    static constexpr auto HintCasBasicPriceString = "HintCasBasicPrice";
    static constexpr auto HintCasSpecialPriceString = "HintCasSpecialPrice";
    static constexpr auto HintBombaBasicPriceString = "HintBombaBasicPrice";
    static constexpr auto HintBombaSpecialPriceString = "HintBombaSpecialPrice";
    static constexpr auto HintMozogBasicPriceString = "HintMozogBasicPrice";
    static constexpr auto HintMozogSpecialPriceString = "HintMozogSpecialPrice";
    static constexpr auto HintPismenoTravelPriceString = "HintPismenoTravelPrice";
    static constexpr auto UniversityRewardWaitingTimeString = "UniversityRewardWaitingTime";
};

/// The prices, timers and sound test as the remote-settings service last reported them, or their defaults.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // Subscribes to the service's updates but asks for none itself.
    RemoteConfigManager();

    /// Asks the service for a refresh.
    void Init();

    // These accessors never call the service. Their results can change with an update, so a caller
    // that shows a price and later charges it should not assume that two calls agree.
    int MaxDailyAdsPerPerson() const { return maxDailyAdsPerPerson.value; }
    int UnlockTimeForBonus() const { return unlockTimeForBonus.value; }
    int PriceForBonusSkip() const { return priceForBonusSkip.value; }
    int LifeRefillTime() const { return lifeRefillTime.value; }
    int PriceForBonusEnter() const { return priceForBonusEnter.value; }
    int HintCasBasicPrice() const { return hintCasBasicPrice.value; }
    int HintCasSpecialPrice() const { return hintCasSpecialPrice.value; }
    int HintBombaBasicPrice() const { return hintBombaBasicPrice.value; }
    int HintBombaSpecialPrice() const { return hintBombaSpecialPrice.value; }
    int HintMozogBasicPrice() const { return hintMozogBasicPrice.value; }
    int HintMozogSpecialPrice() const { return hintMozogSpecialPrice.value; }
    int HintPismenoTravelPrice() const { return hintPismenoTravelPrice.value; }
    int UniversityRewardWaitingTime() const { return universityRewardWaitingTime.value; }
    /// "A" unless the test is running.
    std::string SoundMattersTestGroup() const;

    // The service's value for a key, or the fallback if it has none or fails.
    static bool GetRemoteBool(const std::string& key, bool fallback);
    static std::string GetRemoteString(const std::string& key, const std::string& fallback);
    // The fallback is also given for a number outside the range of int and for the least int, so
    // any result can be negated if the fallback can.
    static int GetRemoteInt(const std::string& key, int fallback);
    // Read as a double and then narrowed, so digits beyond a float's precision are lost.
    static float GetRemoteFloat(const std::string& key, float fallback);
    // Has no range check beyond its own type; GetRemoteInt builds on it and adds one.
    static std::int64_t GetRemoteLong(const std::string& key, std::int64_t fallback);

private:
    using Keys = RemoteConfigData;

    // One remote number with all that an update needs to refresh it, so that a single loop can
    // serve them all.
    struct Tunable {
        // Points at a string literal, which lives as long as the program, so nothing has to own
        // it.
        const char* key;
        // Stays as it was set, so that an update without the key can go back to it.
        int fallback;
        // Takes its start from the fallback, which must therefore be declared before it. An entry
        // made with a key and 5 begins with the value 5.
        int value = fallback;
    };

    // Handles an announced update by reading the sound test's two settings and then the list of
    // tunables.
    void RemoteConfigUpdated();

    // Serves twice, as the value before the first update and as the fallback during each one.
    static constexpr bool sLSoundMattersABRunningDefault = false;
    static constexpr auto sLSoundMattersABGroupDefault = "A";
    bool sLSoundMattersABRunning = sLSoundMattersABRunningDefault;
    // Holds the reported group even while the test is off; SoundMattersTestGroup decides whether
    // it counts.
    std::string sLSoundMattersABGroup = sLSoundMattersABGroupDefault;
    // Each entry pairs its key with a default from GV. A new one must also join the list in
    // RemoteConfigUpdated, or it will keep its default whatever the service says.
    Tunable maxDailyAdsPerPerson{Keys::MaxDailyAdsPerPersonString, GV::MaxPocetDennychReklamDefault};
    Tunable unlockTimeForBonus{Keys::UnlockTimeForBonusString, GV::UnlockCasNaBonusDefault};
    Tunable priceForBonusSkip{Keys::PriceForBonusSkipString, GV::CenaZaSkipCelehoBonusuDefault};
    Tunable lifeRefillTime{Keys::LifeRefillTimeString, GV::CasNaLifeRefillDefault};
    Tunable priceForBonusEnter{Keys::PriceForBonusEnterString, GV::CenaZaVstupDoBonusuDefault};
    Tunable hintCasBasicPrice{Keys::HintCasBasicPriceString, GV::CenaHintuCasBasicDefault};
    Tunable hintCasSpecialPrice{Keys::HintCasSpecialPriceString, GV::CenaHintuCasSpecialDefault};
    Tunable hintBombaBasicPrice{Keys::HintBombaBasicPriceString, GV::CenaHintuBombaBasicDefault};
    Tunable hintBombaSpecialPrice{Keys::HintBombaSpecialPriceString, GV::CenaHintuBombaSpecialDefault};
    Tunable hintMozogBasicPrice{Keys::HintMozogBasicPriceString, GV::CenaHintuMozogBasicDefault};
    Tunable hintMozogSpecialPrice{Keys::HintMozogSpecialPriceString, GV::CenaHintuMozogSpecialDefault};
    Tunable hintPismenoTravelPrice{Keys::HintPismenoTravelPriceString, GV::CenaHintuPismenoDefault};
    Tunable universityRewardWaitingTime{Keys::UniversityRewardWaitingTimeString, GV::CasNaUniverzituDefault};
    // Declared last, so it is made after the values that its callback writes and destroyed before
    // them.
    Subscription updates;
};

/// Asks for the remote settings when the game starts.
class RemoteConfigManagerGO : public Component, public ComponentSingleton<RemoteConfigManagerGO> {
    // Instance() has the subscription in place before Init asks, so the answer to this request
    // finds its listener.
    void Awake() override { RemoteConfigManager::Instance().Init(); }
};

} // namespace quorvex
