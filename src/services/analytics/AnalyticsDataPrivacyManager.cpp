/*
 * Asks the analytics service for the player's privacy page and opens the address it answers with.
 * Failures are dropped without a message to the player.
 */
#include "services/analytics/AnalyticsDataPrivacyManager.h"

#include "platform/Errors.h"
#include "platform/Platform.h"

namespace quorvex {

namespace {

void OnURLReceived(const std::string& url) {
    Attempt([&] { Device().system.OpenUrl(url); });
}

void OnFailure(const std::string& /*reason*/) {}

} // namespace

void AnalyticsDataPrivacyManager::ShowDataPrivacyOptions() const {
    if (isInEEARegion)
        Attempt([] { Device().analytics.FetchPrivacyUrl(OnURLReceived, OnFailure); });
}

} // namespace quorvex
