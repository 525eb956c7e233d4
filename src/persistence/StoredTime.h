#pragma once

#include "platform/Time.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

/// The twelve digits "ddMMyyHHmmss" in which every saved time is written. Fractions of a second are dropped.
std::string FormatStoredTime(UtcTime time);

/// Nothing for a text that is not twelve digits of a real date and time. The two-digit year falls in the hundred
/// years that end with 2029 or with next year, whichever is later.
std::optional<UtcTime> ParseStoredTime(std::string_view text);

} // namespace quorvex
