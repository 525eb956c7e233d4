#pragma once

#include "persistence/StoredTime.h"
#include "platform/Unicode.h"

#include <charconv>
#include <cmath>

namespace quorvex {

/// Reads a saved text as a number, a flag ("True" or "False" in any case), a time, a span of milliseconds or itself.
/// Nothing for a text that is empty, malformed or out of the type's range.
template <class Value>
std::optional<Value> ParseStoredValue(const std::string& text) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return text.empty() ? std::nullopt : std::optional(text);
    } else if constexpr (std::is_same_v<Value, UtcTime>) {
        return ParseStoredTime(text);
    } else if constexpr (std::is_same_v<Value, Seconds>) {
        const auto milliseconds = ParseStoredValue<double>(text);
        return milliseconds ? std::optional<Seconds>(*milliseconds * 1ms) : std::nullopt;
    } else if constexpr (std::is_same_v<Value, bool>) {
        const std::string word = unicode::ToUpper(unicode::Trim(text));
        return word == "TRUE" || word == "FALSE" ? std::optional(word == "TRUE") : std::nullopt;
    } else {
        const std::string digits = unicode::Trim(text);
        const char* last = digits.data() + digits.size();
        Value number{};
        const auto [end, error] = std::from_chars(digits.data(), last, number);
        return error == std::errc() && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
}

} // namespace quorvex
