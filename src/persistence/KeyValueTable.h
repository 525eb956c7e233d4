#pragma once

#include "persistence/DatabaseFile.h"

#include <map>
#include <set>

namespace quorvex {

/// A table of texts by key, mirrored in memory: reads never touch the file, and writes go straight through to it.
class KeyValueTable {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// Reads the whole table.
    KeyValueTable(DatabaseFile& file, std::string_view table, std::string_view keyColumn, std::string_view valueColumn);

    /// The empty text for an absent key.
    std::string Get(std::string_view key) const;
    /// A write that fails has changed the memory all the same; one that is dropped has not.
    void Set(std::string_view key, std::string_view value);
    /// Sets those of the keys that are absent or empty, in one write.
    void Seed(const Entries& defaults);

    /// Deletes every row. The memory keeps its values, and later writes of its keys do not bring their rows back.
    void DeleteRows() { file.Clear({{deleteSql}}); }

private:
    void Store(const Entries& entries);

    DatabaseFile& file;
    std::string insertSql;
    std::string updateSql;
    std::string deleteSql;

    std::map<std::string, std::string, std::less<>> values;
    /// Keys that still need a row, because inserting it failed.
    std::set<std::string> uninserted;
};

} // namespace quorvex
