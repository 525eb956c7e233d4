#pragma once

#include "platform/engine/Singleton.h"
#include "services/stats/IAnalyticsManager.h"

namespace quorvex {

/// The statistics since progress was last deleted. They are the ones that earn achievements, at a dollar each.
class STAnalyticsManager final : public IAnalyticsManager, public Singleton<STAnalyticsManager> {
public:
    STAnalyticsManager() : IAnalyticsManager(Table::ShortTerm) {}

    /// Also checks the achievements for right answers.
    void SetPocetUkoncenychBasicPolicok(int value) override;
    /// Also checks the achievements for won fields.
    void SetPocetZodpovedanychBasicPolicok(int value) override;
};

} // namespace quorvex
