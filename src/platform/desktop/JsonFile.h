#pragma once

#include "platform/Console.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace quorvex {

/// The JSON object that the game saved in a file, or an empty one. A file that holds anything else, or that `isSound`
/// rejects, is reported and set aside under another name.
nlohmann::json LoadSavedObject(const std::filesystem::path& file, bool (*isSound)(const nlohmann::json&),
                               Console& console);
void SaveObject(const std::filesystem::path& file, const nlohmann::json& object);

/// Whether the value is a whole number that the type can hold.
template <class Integer>
bool Holds(const nlohmann::json& value) {
    return value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                      : value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
}

} // namespace quorvex
