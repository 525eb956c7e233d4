/*
 * Keeps two key-value tables of statistics in one file and the log of answers in a second file.
 * The constructor seeds both tables, while the log is opened through AnswerLogFile, so the
 * statistics work without it.
 */
#include "persistence/DatabaseAnalyticsManager.h"

#include "core/GV.h"
#include "persistence/StoredTime.h"
#include "platform/Platform.h"

namespace quorvex {

namespace {

constexpr std::string_view createShortTerm =
    "CREATE TABLE ASTDATA (AKEY VARCHAR (50) NOT NULL UNIQUE ON CONFLICT IGNORE, AVALUE VARCHAR (50) NOT NULL); ";
constexpr std::string_view createLifetime =
    "CREATE TABLE ALTDATA (AKEY VARCHAR (50) NOT NULL UNIQUE ON CONFLICT IGNORE, AVALUE VARCHAR (50) NOT NULL); ";
constexpr std::string_view createAnswerLog =
    "CREATE TABLE BQDATA (QUESTION_ID INTEGER NOT NULL, IS_CORRECT VARCHAR (1) NOT NULL); ";

} // namespace

DatabaseAnalyticsManager::DatabaseAnalyticsManager()
    : statisticsFile("/Databases/Analytics/player_analytics.db", {createShortTerm, createLifetime}),
      st_data(statisticsFile, "ASTDATA", "AKEY", "AVALUE"), lt_data(statisticsFile, "ALTDATA", "AKEY", "AVALUE") {
    const std::string now = FormatStoredTime(UtcNow());
    lt_data.Seed({
        {AnalyticsData::PlayerIDString, GV::GenerateId()},
        {AnalyticsData::PrveZapnutieHryString, now},
        {AnalyticsData::OperacnySystemString, "Android"},
    });
    // A reset deletes these rows, so the next start seeds a new date here, while the lifetime
    // table keeps the first one.
    st_data.Seed({{AnalyticsData::PrveZapnutieHryString, now}});

    // Nothing reads the log, so trouble with its file must not cost the player the statistics.
    ReportFailure("opening the answer log", [this] { AnswerLogFile(); });
}

void DatabaseAnalyticsManager::SaveBasicQuestionsAnswersAnalytics(const AnswerLog& answers) {
    // The answers are gathered into one Write, which stores the whole batch or nothing.
    std::vector<DatabaseFile::Statement> inserts;
    for (const auto& answer : answers)
        inserts.push_back({"INSERT INTO BQDATA (QUESTION_ID, IS_CORRECT) VALUES (@Id, @Correct);",
                           {{"@Id", answer.questionId}, {"@Correct", answer.isCorrect ? "A" : "N"}}});
    AnswerLogFile().Write(inserts);
}

void DatabaseAnalyticsManager::ResetStAnalyticsProgress() {
    st_data.DeleteRows();
    // The log keeps its rows through a reset; only a missing file or table is made again.
    AnswerLogFile().CreateMissing();
}

DatabaseFile& DatabaseAnalyticsManager::AnswerLogFile() {
    // The member is filled only after the file has opened, so a failure leaves it empty and the
    // next call tries again.
    if (!answerLogFile)
        answerLogFile = DatabaseFile("/Databases/Analytics/player_bq_analytics.db", {createAnswerLog});
    return *answerLogFile;
}

} // namespace quorvex
