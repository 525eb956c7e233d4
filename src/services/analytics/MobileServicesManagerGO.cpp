/*
 * Asks for the player's region at start-up and turns the answer into the stored region flag and a
 * granted or revoked consent.
 */
#include "services/analytics/MobileServicesManagerGO.h"

#include "core/SettingsManager.h"
#include "platform/Errors.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsDataPrivacyManager.h"

namespace quorvex {

namespace {

void SettleConsent(Consent::Region region) {
    // Any answer other than InEea counts as outside the area, and so leads to consent being
    // granted.
    const bool inEea = region == Consent::Region::InEea;
    AnalyticsDataPrivacyManager::Instance().SetIsInEEARegion(inEea);
    if (inEea && !SettingsManager::Instance().PersonalizationEnabled())
        Attempt([] { Device().consent.Revoke(); });
    else
        Attempt([] { Device().consent.Grant(); });
}

} // namespace

void MobileServicesManagerGO::Awake() {
    Consent& consent = Device().consent;
    // Subscribing comes before the query, so that an immediate answer is not missed.
    regionAnswers = consent.regionAnswered.Add(SettleConsent);
    Attempt([&] { consent.QueryRegion(); });
    Attempt([&] {
        if (!consent.IsRuntimeInitialized())
            consent.InitRuntime();
    });
}

} // namespace quorvex
