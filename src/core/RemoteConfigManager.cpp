/*
 * Copies the remote settings into memory whenever the service announces an update, and offers
 * typed reads of single keys. Init only asks for a refresh; the values change when the
 * announcement reaches RemoteConfigUpdated. The reads all go through one helper that turns a
 * missing key or a failure into the caller's fallback.
 */
#include "core/RemoteConfigManager.h"

#include "platform/Errors.h"
#include "platform/Platform.h"

#include <limits>
#include <utility>

namespace quorvex {

namespace {

// The fallback is a copy that is overwritten only when the call succeeds, so after an exception it
// is returned as it came.
template <class Value>
Value Read(std::optional<Value> (RemoteSettings::*get)(const std::string&), const std::string& key, Value fallback) {
    Attempt([&] { fallback = (Device().remoteSettings.*get)(key).value_or(fallback); });
    return fallback;
}

} // namespace

RemoteConfigManager::RemoteConfigManager()
    : updates(Device().remoteSettings.updated.Add([this] { RemoteConfigUpdated(); })) {}

void RemoteConfigManager::Init() {
    Attempt([] { Device().remoteSettings.ForceUpdate(); });
}

// A group that the service reports counts only while the test is running.
std::string RemoteConfigManager::SoundMattersTestGroup() const {
    return sLSoundMattersABRunning ? sLSoundMattersABGroup : sLSoundMattersABGroupDefault;
}

bool RemoteConfigManager::GetRemoteBool(const std::string& key, bool fallback) {
    return Read(&RemoteSettings::GetBool, key, fallback);
}

std::string RemoteConfigManager::GetRemoteString(const std::string& key, const std::string& fallback) {
    return Read(&RemoteSettings::GetString, key, fallback);
}

int RemoteConfigManager::GetRemoteInt(const std::string& key, int fallback) {
    // The least int is left out so that any price can be negated.
    const std::int64_t value = GetRemoteLong(key, fallback);
    // A value that does not fit, such as 3000000000, gives the fallback rather than a truncated
    // number.
    return std::in_range<int>(value) && value != std::numeric_limits<int>::min() ? static_cast<int>(value) : fallback;
}

float RemoteConfigManager::GetRemoteFloat(const std::string& key, float fallback) {
    // The type is named because the getter works in double while the fallback is a float.
    return static_cast<float>(Read<double>(&RemoteSettings::GetNumber, key, fallback));
}

std::int64_t RemoteConfigManager::GetRemoteLong(const std::string& key, std::int64_t fallback) {
    return Read(&RemoteSettings::GetInteger, key, fallback);
}

// Falls back to the defaults, not to the values held before, so a key withdrawn from the service
// returns to its default.
void RemoteConfigManager::RemoteConfigUpdated() {
    sLSoundMattersABRunning = GetRemoteBool(Keys::SLSoundMattersABRunningString, sLSoundMattersABRunningDefault);
    sLSoundMattersABGroup = GetRemoteString(Keys::SLSoundMattersABGroupString, sLSoundMattersABGroupDefault);
    for (Tunable* tunable :
         {&maxDailyAdsPerPerson, &unlockTimeForBonus, &priceForBonusSkip, &lifeRefillTime, &priceForBonusEnter,
          &hintCasBasicPrice, &hintCasSpecialPrice, &hintBombaBasicPrice, &hintBombaSpecialPrice, &hintMozogBasicPrice,
          &hintMozogSpecialPrice, &hintPismenoTravelPrice, &universityRewardWaitingTime})
        tunable->value = GetRemoteInt(tunable->key, tunable->fallback);
}

} // namespace quorvex
