/*
 * Lists asset files in a repeatable order and turns a record's language name into a value,
 * throwing where either cannot be done.
 */
#include "core/JsonAsset.h"

#include <algorithm>

namespace quorvex {

std::vector<std::filesystem::path> ListAssets(const std::filesystem::path& folder, std::string_view extension) {
    std::error_code error;
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == extension)
            found.push_back(entry.path());
    // A folder that cannot be opened skips the loop and is reported here.
    if (error)
        throw AssetError(folder, error.message());
    // Directory iteration promises no order of its own.
    std::ranges::sort(found);
    return found;
}

SystemLanguage ReadJazyk(const nlohmann::json& record) {
    const std::string name = record.at("jazyk");
    if (const auto language = LanguageNamed(name))
        return *language;
    // Thrown inside a reader of ReadJsonAsset, this is rethrown as an AssetError that names the
    // file.
    throw std::runtime_error("\"jazyk\" names no known language: " + name);
}

} // namespace quorvex
