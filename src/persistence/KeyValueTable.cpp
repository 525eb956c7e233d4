/*
 * Loads a whole table into a map, then answers reads from it. Set and Seed both go through Store,
 * which changes the map first and then sends one batch of statements to the file.
 */
#include "persistence/KeyValueTable.h"

#include <fmt/format.h>

namespace quorvex {

KeyValueTable::KeyValueTable(DatabaseFile& file, std::string_view table, std::string_view keyColumn,
                             std::string_view valueColumn)
    : file(file),
      insertSql(fmt::format("INSERT INTO {} ({}, {}) VALUES (@Key, @Value); ", table, keyColumn, valueColumn)),
      updateSql(fmt::format("UPDATE {} SET {} = @Value WHERE {} = @Key; ", table, valueColumn, keyColumn)),
      deleteSql(fmt::format("DELETE FROM {};", table)) {
    file.Read({fmt::format("SELECT {}, {} FROM {}; ", keyColumn, valueColumn, table)},
              [this](const DatabaseFile::Row& row) { values.emplace(row.Text(0), row.Text(1)); });
}

std::string KeyValueTable::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

void KeyValueTable::Set(std::string_view key, std::string_view value) {
    Store({{std::string(key), std::string(value)}});
}

void KeyValueTable::Seed(const Entries& defaults) {
    Entries missing = defaults;
    std::erase_if(missing, [this](const auto& entry) { return !Get(entry.first).empty(); });
    if (!missing.empty())
        Store(missing);
}

void KeyValueTable::Store(const Entries& entries) {
    if (!file.AcceptsWrites())
        return;

    std::vector<DatabaseFile::Statement> statements;
    for (const auto& [key, value] : entries) {
        // second is true only for a key new to the map, which has no row to update yet.
        if (values.insert_or_assign(key, value).second)
            uninserted.insert(key);
        statements.push_back({uninserted.contains(key) ? insertSql : updateSql, {{"@Key", key}, {"@Value", value}}});
    }
    // If this throws, the keys below stay marked, so the next Store of such a key inserts again;
    // an UPDATE would match no row and lose the value.
    file.Write(statements);
    for (const auto& [key, value] : entries)
        uninserted.erase(key);
}

} // namespace quorvex
