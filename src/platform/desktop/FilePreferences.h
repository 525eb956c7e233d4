/*
 * Keeps preferences in memory as two copies of one JSON object: the setters change the first, and
 * Save compares it with the second to tell whether the file needs writing.
 */
#pragma once

#include "platform/Preferences.h"
#include "platform/desktop/JsonFile.h"

namespace quorvex {

/// Preferences as one flat JSON object in a file.
class FilePreferences : public Preferences {
public:
    FilePreferences(std::filesystem::path file, Console& console);

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int GetInt(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void Save() override;

private:
    // The constructor fills these three in order, each from the one before, so their order of
    // declaration matters.
    std::filesystem::path file;
    nlohmann::json values;
    nlohmann::json saved;
};

} // namespace quorvex
