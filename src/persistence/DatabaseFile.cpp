#include "persistence/DatabaseFile.h"

#include "core/Paths.h"
#include "platform/Errors.h"
#include "platform/Platform.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <utility>

namespace quorvex {

namespace {

/// Enough to let another program's passing read finish, and too little for a locked file to freeze the game.
constexpr int lockWaitMs = 10;

template <class Operation>
void NamingFailures(const std::filesystem::path& file, Operation operation) {
    try {
        operation();
    } catch (const SQLite::Exception& error) {
        throw StorageError(file, error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        throw StorageError(file, error.code().message());
    }
}

SQLite::Database Open(const std::filesystem::path& file, int flags = SQLite::OPEN_READWRITE) {
    return {file.string(), flags, lockWaitMs};
}

SQLite::Statement Prepare(const SQLite::Database& connection, const DatabaseFile::Statement& statement) {
    SQLite::Statement prepared(connection, statement.sql);
    for (const auto& parameter : statement.parameters)
        std::visit([&](const auto& value) { prepared.bind(parameter.first, value); }, parameter.second);
    return prepared;
}

std::string NameOfTable(std::string_view creation) {
    creation.remove_prefix(std::string_view("CREATE TABLE ").size());
    return std::string(creation.substr(0, creation.find(' ')));
}

} // namespace

std::string DatabaseFile::Row::Text(int column) const {
    return query.getColumn(column).getString();
}

std::optional<int> DatabaseFile::Row::Int(int column) const {
    const SQLite::Column cell = query.getColumn(column);
    return cell.isInteger() && std::in_range<int>(cell.getInt64()) ? std::optional(cell.getInt()) : std::nullopt;
}

DatabaseFile::DatabaseFile(std::string_view pathUnderRoot, std::vector<std::string_view> tables)
    : path(Paths::Instance().PersistantDataPath()), tables(std::move(tables)) {
    path += pathUnderRoot;
    CreateMissing();
}

void DatabaseFile::CreateMissing() const {
    NamingFailures(path, [this] {
        std::filesystem::create_directories(path.parent_path());
        SQLite::Database connection = Open(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Even an existing file may lack tables: the game can be killed between making the two.
        SQLite::Transaction transaction(connection);
        for (const std::string_view creation : tables)
            if (!connection.tableExists(NameOfTable(creation)))
                connection.exec(std::string(creation));
        transaction.commit();
    });
}

void DatabaseFile::Read(const Statement& query, const std::function<void(const Row&)>& takeRow) const {
    if (!Exists())
        return;
    NamingFailures(path, [&] {
        // Opened for writing, which it takes to roll back what a killed game left half done.
        const SQLite::Database connection = Open(path);
        for (SQLite::Statement rows = Prepare(connection, query); rows.executeStep();)
            takeRow(Row(rows));
    });
}

bool DatabaseFile::AcceptsWrites() {
    if (Exists())
        return true;
    if (!std::exchange(reportedMissing, true))
        Log(path.string() + ": the file is missing, so nothing is saved to it until the next start");
    return false;
}

void DatabaseFile::Write(const std::vector<Statement>& statements) {
    if (!AcceptsWrites())
        return;
    NamingFailures(path, [&] {
        SQLite::Database connection = Open(path);
        SQLite::Transaction transaction(connection);
        for (const Statement& statement : statements)
            Prepare(connection, statement).exec();
        transaction.commit();
    });
}

void DatabaseFile::Clear(const std::vector<Statement>& deletions) {
    CreateMissing();
    Write(deletions);
}

bool DatabaseFile::Exists() const {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error)
        throw StorageError(path, error.message());
    return exists;
}

void ReportFailure(std::string_view stepName, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log(fmt::format("error: {}, at {}", error.what(), stepName));
    }
}

} // namespace quorvex
