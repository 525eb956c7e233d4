/*
 * Loads and saves JSON objects as whole files. A file with unusable contents is renamed before an
 * empty object takes its place, so that the next save does not overwrite what could still be
 * rescued.
 */
#include "platform/desktop/JsonFile.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

/// Never in place of a file that was set aside before.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::error_code error;
    // The names tried are "x.damaged", "x.damaged-2", "x.damaged-3" and so on. If looking fails,
    // exists returns false and the loop ends.
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);

    std::filesystem::rename(file, aside, error);
    if (error)
        throw StorageError(file, "damaged, and cannot be set aside: " + error.message());
    return aside;
}

} // namespace

nlohmann::json LoadSavedObject(const std::filesystem::path& file, bool (*isSound)(const nlohmann::json&),
                               Console& console) {
    if (std::filesystem::exists(file)) {
        // Bad syntax gives a discarded value, which is not an object, instead of an exception. A
        // file that cannot be read still throws, and so is not taken for a damaged one.
        nlohmann::json saved = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (saved.is_object() && isSound(saved))
            return saved;
        // The file is moved while the message is being built; if that fails, the exception leaves
        // before anything is printed.
        console.WriteLine(
            fmt::format("{}: damaged; set aside as {}", file.string(), SetAside(file).filename().string()));
    }
    return nlohmann::json::object();
}

void SaveObject(const std::filesystem::path& file, const nlohmann::json& object) {
    ReplaceFile(file, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

} // namespace quorvex
