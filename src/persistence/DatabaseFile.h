#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace quorvex {

/// One SQLite file of saved progress. Every operation opens and closes a connection of its own, and whatever goes
/// wrong in it is a `StorageError` that names the file. The file is never deleted or replaced.
class DatabaseFile {
public:
    /// SQL, and the values of the parameters that it names.
    struct Statement {
        std::string sql;
        std::vector<std::pair<const char*, std::variant<int, std::string>>> parameters;
    };

    /// One row of a result. A cell can hold anything, so a number is absent where it holds none that fits.
    class Row {
    public:
        explicit Row(const SQLite::Statement& query) : query(query) {}

        std::string Text(int column) const;
        std::optional<int> Int(int column) const;

    private:
        const SQLite::Statement& query;
    };

    /// Takes the file's path under the data root and its "CREATE TABLE" statements, and makes whatever is missing.
    DatabaseFile(std::string_view pathUnderRoot, std::vector<std::string_view> tables);

    /// Makes the file and those of its tables that are not there. Existing rows are never touched.
    void CreateMissing() const;

    /// A missing file has no rows.
    void Read(const Statement& query, const std::function<void(const Row&)>& takeRow) const;

    /// Writes are dropped while the file is missing. The first one says so on the console.
    bool AcceptsWrites();
    /// Stores all of the statements or none.
    void Write(const std::vector<Statement>& statements);
    /// Runs "DELETE" statements. A missing file comes back empty.
    void Clear(const std::vector<Statement>& deletions);

private:
    enum class IfMissing { Fail, Create };

    void Connect(IfMissing ifMissing, const std::function<void(SQLite::Database&)>& operation) const;
    bool Exists() const;

    std::filesystem::path path;
    std::vector<std::string_view> tables;
    bool reportedMissing = false;
    mutable bool lastUseFailed = false;
};

/// Runs a step of opening or resetting the stores. Its failure is written to the console and goes no further.
void ReportFailure(std::string_view stepName, const std::function<void()>& step);

} // namespace quorvex
