/*
 * Answers reads from the values in memory, and writes the whole object to the file in Save if it
 * differs from what was last loaded or written.
 */
#include "platform/desktop/FilePreferences.h"

#include <algorithm>

namespace quorvex {

namespace {

bool IsFlat(const nlohmann::json& object) {
    return std::ranges::all_of(object, [](const nlohmann::json& value) { return value.is_primitive(); });
}

} // namespace

FilePreferences::FilePreferences(std::filesystem::path file, Console& console)
    : file(std::move(file)), values(LoadSavedObject(this->file, IsFlat, console)), saved(values) {}

int FilePreferences::GetInt(const std::string& key) const {
    // HasKey comes first because the const operator[] must not be used on an absent key. A stored
    // 3000000000 does not fit an int and reads as 0.
    return HasKey(key) && Holds<int>(values[key]) ? values[key].get<int>() : 0;
}

std::string FilePreferences::GetString(const std::string& key) const {
    return HasKey(key) && values[key].is_string() ? values[key].get<std::string>() : std::string();
}

void FilePreferences::Save() {
    if (values == saved)
        return;
    SaveObject(file, values);
    // Reached only if SaveObject did not throw, so a failed save is tried again next time.
    saved = values;
}

} // namespace quorvex
