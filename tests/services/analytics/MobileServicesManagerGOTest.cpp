/*
 * Starts a new simulated game for each combination of region and personalisation setting, then
 * checks the consent passed on and whether asking for the privacy options opens the page.
 */
#include "services/analytics/MobileServicesManagerGO.h"

#include "core/SettingsManager.h"
#include "services/analytics/AnalyticsDataPrivacyManager.h"
#include "support/Simulation.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(PrivacyConsent, FollowsTheSettingAndOffersThePageOnlyInTheEuropeanEconomicArea) {
    using enum Consent::Region;
    // Inside the area the consent equals the setting. In the other two regions it is granted even
    // with the setting off, and no page opens.
    const struct {
        Consent::Region region;
        bool personalisation;
        bool granted;
        bool opensPage;
    } cases[] = {
        {InEea, true, true, true},
        {InEea, false, false, true},
        {OutsideEea, false, true, false},
        {Undetermined, false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Simulation game;
        game.device.consent.region = each.region;
        game.StartEngine();
        SettingsManager::Instance().SetPersonalizationEnabled(each.personalisation);
        game.LoadScene("main", [](SceneObject& root) { root.Add<MobileServicesManagerGO>(); });
        game.Frame();
        AnalyticsDataPrivacyManager::Instance().ShowDataPrivacyOptions();

        EXPECT_TRUE(game.device.consent.initialized);
        EXPECT_EQ(game.device.consent.granted, each.granted);
        // Builds a list of one address or of none, so a page opened twice fails as well.
        EXPECT_EQ(game.device.system.openedUrls, std::vector(each.opensPage ? 1 : 0, game.device.analytics.privacyUrl));
    }
}

} // namespace
} // namespace quorvex
