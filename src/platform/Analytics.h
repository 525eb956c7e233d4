#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorvex {

/// The service that collects named events.
class Analytics {
public:
    using Value = std::variant<std::string, int>;
    using Parameters = std::vector<std::pair<std::string, Value>>;
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~Analytics() = default;

    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;

    /// Looks up the address of the player's data-privacy page, and answers with it or with a reason.
    virtual void FetchPrivacyUrl(TextCallback onSuccess, TextCallback onFailure) = 0;
};

} // namespace quorvex
