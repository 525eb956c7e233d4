#pragma once

#include "platform/engine/Singleton.h"
#include "services/stats/IAnalyticsManager.h"

namespace quorvex {

/// The statistics since the game was installed, and the identity of that installation.
class LTAnalyticsManager final : public IAnalyticsManager, public Singleton<LTAnalyticsManager> {
public:
    LTAnalyticsManager() : IAnalyticsManager(Table::Lifetime) {}

    const std::string& PlayerID() const { return playerid; }
    const std::string& OperacnySystem() const { return operacnySystem; }

private:
    std::string playerid = GetPA(AnalyticsData::PlayerIDString);
    std::string operacnySystem = GetPA(AnalyticsData::OperacnySystemString);
};

} // namespace quorvex
