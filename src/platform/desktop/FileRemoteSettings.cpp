/*
 * Parses a settings file into memory at construction and again on each ForceUpdate, and answers
 * typed lookups from that copy. An absent key or a value of the wrong type yields nullopt, which
 * leaves the default to the caller.
 */
#include "platform/desktop/FileRemoteSettings.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"

#include <fmt/format.h>

namespace quorvex {

FileRemoteSettings::FileRemoteSettings(std::filesystem::path file, Console& console)
    : file(std::move(file)), console(console) {
    Read();
}

// Listeners are told after every reading, even if nothing changed or the file could not be read.
void FileRemoteSettings::ForceUpdate() {
    Read();
    updated.Raise();
}

template <class T>
std::optional<T> FileRemoteSettings::Get(const std::string& key, auto isOfType, std::string_view type) {
    const auto found = values.find(key);
    // On anything but an object, find returns end(), so a missing or unusable file makes every
    // setting absent.
    if (found == values.end())
        return std::nullopt;
    // std::invoke lets the test be a member function of json as well as a free function such as
    // Holds.
    if (std::invoke(isOfType, *found))
        return found->get<T>();
    Complain(fmt::format("\"{}\" is not {}; using its default", key, type));
    return std::nullopt;
}

std::optional<bool> FileRemoteSettings::GetBool(const std::string& key) {
    return Get<bool>(key, &nlohmann::json::is_boolean, "true or false");
}

std::optional<std::int64_t> FileRemoteSettings::GetInteger(const std::string& key) {
    // A 2.0 in the file is a floating-point value and is refused here, while GetNumber takes both
    // 2 and 2.0.
    return Get<std::int64_t>(key, Holds<std::int64_t>, "a whole number");
}

std::optional<double> FileRemoteSettings::GetNumber(const std::string& key) {
    return Get<double>(key, &nlohmann::json::is_number, "a number");
}

std::optional<std::string> FileRemoteSettings::GetString(const std::string& key) {
    return Get<std::string>(key, &nlohmann::json::is_string, "a text");
}

void FileRemoteSettings::Read() {
    // Cleared first, so that settings from an earlier reading do not outlive a file that has since
    // gone or been spoilt.
    values = nullptr;
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return;
    if (!Attempt([this] { values = nlohmann::json::parse(ReadFile(file)); }) || !values.is_object())
        Complain("cannot be read as a JSON object; using the defaults");
}

void FileRemoteSettings::Complain(const std::string& fault) {
    if (complaints.insert(fault).second)
        console.WriteLine(file.string() + ": " + fault);
}

} // namespace quorvex
