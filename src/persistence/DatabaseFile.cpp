#include "persistence/DatabaseFile.h"

#include "core/Paths.h"
#include "platform/Errors.h"
#include "platform/Platform.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <utility>

namespace quorvex {

namespace {

/// Enough for another program's passing read, such as a backup's, to finish on a busy machine.
constexpr int lockWaitMs = 500;

/// SQLite reads the lost end of a last page as zeros, and would write over a file of one byte.
bool IsCutShort(const std::filesystem::path& file, SQLite::Database& connection) {
    const std::uintmax_t pageSize = connection.execAndGet("PRAGMA page_size").getUInt();
    // A journal is there to put right a write that was torn.
    return std::filesystem::file_size(file) % pageSize != 0 && !std::filesystem::exists(file.string() + "-journal");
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
    Connect(IfMissing::Create, [this](SQLite::Database& connection) {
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
    Connect(IfMissing::Fail, [&](const SQLite::Database& connection) {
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
    Connect(IfMissing::Fail, [&](SQLite::Database& connection) {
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

void DatabaseFile::Connect(IfMissing ifMissing, const std::function<void(SQLite::Database&)>& operation) const try {
    // Even a read opens for writing, which it takes to roll back what a killed game left half done.
    int flags = SQLite::OPEN_READWRITE;
    if (ifMissing == IfMissing::Create) {
        std::filesystem::create_directories(path.parent_path());
        flags |= SQLite::OPEN_CREATE;
    }
    // The game goes on without its statistics, and must not stand still at every one of them while a lock lasts.
    SQLite::Database connection(path.string(), flags, std::exchange(lastUseFailed, true) ? 0 : lockWaitMs);
    if (IsCutShort(path, connection))
        throw StorageError(path, "the file has been cut short");
    operation(connection);
    lastUseFailed = false;
} catch (const SQLite::Exception& error) {
    throw StorageError(path, error.what());
} catch (const std::filesystem::filesystem_error& error) {
    throw StorageError(path, error.code().message());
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
