/*
 * Appends each event to a local file as one line of JSON, and answers the request for a privacy
 * page with a URL of a local file. CustomEvent builds the line, and Append sheds old lines if the
 * new one would pass the bound. Storage errors end in CustomEvent, which prints the first and
 * drops the later ones.
 */
#include "platform/desktop/FileAnalytics.h"

#include "platform/Errors.h"
#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace quorvex {

namespace {

// Works byte by byte, so a space becomes %20 and a UTF-8 letter of two bytes becomes two escapes.
// The bytes are unsigned because isalnum must not be given a negative value.
std::string UrlOf(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        if (std::isalnum(byte) || std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos)
            url += static_cast<char>(byte);
        else
            url += fmt::format("%{:02X}", byte);
    }
    return url;
}

} // namespace

void FileAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(clock.Now()));
    Json event{{"time", fmt::format("{:%FT%TZ}", time)}, {"event", name}, {"parameters", Json::object()}};
    for (const auto& [key, value] : parameters)
        event["parameters"][key] = std::visit([](const auto& content) { return Json(content); }, value);

    try {
        // Text that is not valid UTF-8 gets replacement characters; the default handler would
        // throw something other than a StorageError.
        Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const StorageError& error) {
        if (!std::exchange(complained, true))
            console.WriteLine(error.what());
    }
}

void FileAnalytics::FetchPrivacyUrl(TextCallback onSuccess, TextCallback onFailure) {
    if (std::error_code ignored; std::filesystem::exists(privacyPage, ignored))
        onSuccess(UrlOf(privacyPage));
    else
        onFailure(privacyPage.string() + " is missing");
}

void FileAnalytics::Append(const std::string& line) const {
    std::error_code absent;
    if (const std::uintmax_t size = std::filesystem::file_size(file, absent);
        !absent && size + line.size() > sizeBound) {
        const std::string lines = ReadFile(file);
        // The search starts 131072 bytes before the end and cuts after the next line break, so no
        // half line is left at the top. Without a break there, everything goes.
        const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), sizeBound / 2));
        ReplaceFile(file, cut == lines.npos ? std::string() : lines.substr(cut + 1));
    }
    File(file, O_WRONLY | O_CREAT | O_APPEND).Write(line);
}

} // namespace quorvex
