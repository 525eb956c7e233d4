#pragma once

#include "platform/Errors.h"
#include "platform/SystemLanguage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace quorvex {

/// Parses a JSON file of the game's assets and returns what `read` makes of it. Whatever goes wrong in either is
/// reported as an `AssetError` that names the file.
template <class Reader>
auto ReadJsonAsset(const std::filesystem::path& file, Reader read) {
    std::ifstream stream(file);
    if (!stream)
        throw AssetError(file, "cannot be opened");
    try {
        return read(nlohmann::json::parse(stream));
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        throw AssetError(file, error.what());
    }
}

/// What a folder of assets holds with an extension (none for sub-folders), in the order of the names.
std::vector<std::filesystem::path> ListAssets(const std::filesystem::path& folder, std::string_view extension);

/// The language that the "jazyk" field of a record names.
SystemLanguage ReadJazyk(const nlohmann::json& record);

} // namespace quorvex
