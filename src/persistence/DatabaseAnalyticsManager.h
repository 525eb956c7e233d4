#pragma once

#include "persistence/KeyValueTable.h"
#include "platform/engine/Singleton.h"
#include "services/stats/AnalyticsData.h"

namespace quorvex {

/// The store of the statistics: short-term ("St", since progress was last deleted), lifetime ("Lt"), and a log of
/// single answers.
class DatabaseAnalyticsManager : public Singleton<DatabaseAnalyticsManager> {
public:
    using AnswerLog = std::vector<AnalyticsData::BasicQuestionAnsweredAnalytics>;

    /// Gives the player an id and notes the first start, unless that has been done.
    DatabaseAnalyticsManager();

    std::string GetStPlayerAnalytics(std::string_view key) const { return st_data.Get(key); }
    void UpdateStPlayerAnalytics(std::string_view key, std::string_view value) { st_data.Set(key, value); }
    std::string GetLtPlayerAnalytics(std::string_view key) const { return lt_data.Get(key); }
    void UpdateLtPlayerAnalytics(std::string_view key, std::string_view value) { lt_data.Set(key, value); }

    void SaveBasicQuestionsAnswersAnalytics(const AnswerLog& answers);
    void ResetStAnalyticsProgress();

private:
    DatabaseFile& AnswerLogFile();

    DatabaseFile statisticsFile;
    KeyValueTable st_data;
    KeyValueTable lt_data;
    std::optional<DatabaseFile> answerLogFile;
};

} // namespace quorvex
