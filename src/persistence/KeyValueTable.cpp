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
    if (!file.AcceptsWrites())
        return;

    const auto [entry, isNew] = values.insert_or_assign(std::string(key), value);
    if (isNew)
        uninserted.insert(entry->first);
    const std::string& sql = uninserted.contains(entry->first) ? insertSql : updateSql;
    file.Write({{sql, {{"@Key", entry->first}, {"@Value", entry->second}}}});
    uninserted.erase(entry->first);
}

void KeyValueTable::Seed(std::string_view key, std::string_view value) {
    if (Get(key).empty())
        Set(key, value);
}

} // namespace quorvex
