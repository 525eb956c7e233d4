/*
 * Sets up and inspects the game's SQLite files from outside. A table name picks its file through
 * FileOf, and each query or change opens a connection of its own that closes when the call ends,
 * so nothing stays locked between calls. Lock and BlockCommits are the exception: they hand their
 * connection to the caller with a transaction still open on it.
 */
#include "support/SavedGame.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

namespace quorvex {

namespace {

SQLite::Database Open(const std::filesystem::path& file) {
    // The real game may be running beside the test.
    constexpr int lockWaitMs = 2000;
    // Without OPEN_CREATE an absent file throws, where SQLite would otherwise make an empty
    // database in its place.
    return {file.string(), SQLite::OPEN_READWRITE, lockWaitMs};
}

SavedGame::File FileOf(const std::string& table) {
    using enum SavedGame::File;
    static const std::map<std::string, SavedGame::File> files{
        {"PDATA", Player},          {"ADATA", Achievements},  {"ASTDATA", Statistics},      {"ALTDATA", Statistics},
        {"BQDATA", AnswerLog},      {"BASIC", BasicProgress}, {"SPECIAL", SpecialProgress}, {"TRAVEL", SpecialProgress},
        {"DIARY", SpecialProgress}, {"STARS", Stars},
    };
    // A table that is not listed throws std::out_of_range.
    return files.at(table);
}

/// The letter that a key/value table puts before "KEY" and "VALUE".
char ColumnPrefix(const std::string& table) {
    return table == "PDATA" ? 'D' : 'A';
}

} // namespace

std::filesystem::path SavedGame::PathOf(File file) const {
    constexpr std::array paths{
        "Player/player_data.db",
        "Achievements/player_achievements.db",
        "Analytics/player_analytics.db",
        "Analytics/player_bq_analytics.db",
        "Questions/player_ans_basic_data.db",
        "Questions/player_ans_special_data.db",
        "Questions/player_ans_basic_fields_star_data.db",
    };
    // The enumerator is the index, so this list must keep the order of File: Stars is 6 and gives
    // the last path.
    return dataFolder / "Databases" / paths.at(file);
}

void SavedGame::Run(File file, const std::string& sql) const {
    Open(PathOf(file)).exec(sql);
}

std::vector<std::string> SavedGame::Rows(File file, const std::string& query) const {
    const SQLite::Database connection = Open(PathOf(file));
    std::vector<std::string> rows;
    for (SQLite::Statement statement(connection, query); statement.executeStep();) {
        std::string& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.append(column > 0 ? "|" : "").append(statement.getColumn(column).getString());
    }
    return rows;
}

std::vector<std::string> SavedGame::Table(const std::string& name) const {
    return Rows(FileOf(name), fmt::format("SELECT * FROM {} ORDER BY rowid", name));
}

std::string SavedGame::Value(const std::string& key, const std::string& table) const {
    const auto rows = Rows(
        FileOf(table), fmt::format("SELECT {0}VALUE FROM {1} WHERE {0}KEY = '{2}'", ColumnPrefix(table), table, key));
    // An absent key and a stored empty value look the same to the caller.
    return rows.empty() ? "" : rows.front();
}

void SavedGame::SetValue(const std::string& key, const std::string& value, const std::string& table) const {
    const SQLite::Database connection = Open(PathOf(FileOf(table)));
    // SQL cannot bind a table name, so that is formatted in, while key and value are bound and may
    // contain quotes.
    SQLite::Statement statement(connection, fmt::format("INSERT OR REPLACE INTO {} VALUES (?, ?)", table));
    statement.bind(1, key);
    statement.bind(2, value);
    statement.exec();
}

SavedGame::Hold SavedGame::Lock(File file) const {
    return HoldOpen(file, "BEGIN EXCLUSIVE");
}

SavedGame::Hold SavedGame::BlockCommits(File file) const {
    // A plain BEGIN takes no lock until the first read. The SELECT takes a shared lock and the
    // open transaction keeps it, which in rollback-journal mode lets others prepare writes but not
    // commit them.
    return HoldOpen(file, "BEGIN; SELECT * FROM sqlite_master");
}

std::string SavedGame::Bytes(File file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(PathOf(file), std::ios::binary).rdbuf();
    return bytes.str();
}

void SavedGame::Overwrite(File file, std::string_view bytes) const {
    std::filesystem::create_directories(PathOf(file).parent_path());
    std::ofstream(PathOf(file), std::ios::binary) << bytes;
}

SavedGame::Hold SavedGame::HoldOpen(File file, const std::string& sql) const {
    // Closing a connection rolls back its open transaction, so the lock goes when the last copy of
    // the Hold does.
    const auto connection = std::make_shared<SQLite::Database>(Open(PathOf(file)));
    connection->exec(sql);
    return connection;
}

} // namespace quorvex
