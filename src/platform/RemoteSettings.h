#pragma once

#include "platform/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvex {

/// Values that can be tuned without a new release. A key that is absent or of another type gives nothing.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Fetches the settings; `updated` follows, now or later.
    virtual void ForceUpdate() = 0;

    virtual std::optional<bool> GetBool(const std::string& key) = 0;
    virtual std::optional<std::int64_t> GetInteger(const std::string& key) = 0;
    virtual std::optional<double> GetNumber(const std::string& key) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) = 0;

    Event<> updated;
};

} // namespace quorvex
