#pragma once

#include "platform/RemoteSettings.h"
#include "platform/desktop/JsonFile.h"

#include <set>

namespace quorvex {

/// Remote settings read from one flat JSON object in a file that the game never writes.
class FileRemoteSettings : public RemoteSettings {
public:
    FileRemoteSettings(std::filesystem::path file, Console& console);

    void ForceUpdate() override;

    std::optional<bool> GetBool(const std::string& key) override;
    std::optional<std::int64_t> GetInteger(const std::string& key) override;
    std::optional<double> GetNumber(const std::string& key) override;
    std::optional<std::string> GetString(const std::string& key) override;

private:
    void Read();
    template <class T>
    std::optional<T> Get(const std::string& key, auto isOfType, std::string_view type);
    /// The settings are read again and again, but each fault is worth one line.
    void Complain(const std::string& fault);

    std::filesystem::path file;
    Console& console;
    nlohmann::json values;
    std::set<std::string> complaints;
};

} // namespace quorvex
