#pragma once

#include "platform/engine/Singleton.h"

namespace quorvex {

/// Knows whether the player is in the European Economic Area, and takes such a player to their data-privacy page.
class AnalyticsDataPrivacyManager : public Singleton<AnalyticsDataPrivacyManager> {
public:
    /// False until the mobile services have said otherwise.
    bool IsInEEARegion() const { return isInEEARegion; }
    void SetIsInEEARegion(bool value) { isInEEARegion = value; }

    /// Opens the page in the browser. Outside the area, or when that fails, nothing happens.
    void ShowDataPrivacyOptions() const;

private:
    bool isInEEARegion = false;
};

} // namespace quorvex
