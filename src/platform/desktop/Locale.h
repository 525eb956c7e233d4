#pragma once

#include "platform/Consent.h"
#include "platform/SystemLanguage.h"

#include <string>

namespace quorvex {

/// What the player's locale tells about them. The names count, whether or not the locale is installed.
struct Locale {
    /// Of a name such as "sk_SK.UTF-8".
    static Locale Named(std::string_view name);
    static Locale FromEnvironment();

    SystemLanguage language = SystemLanguage::Unknown;
    Consent::Region region = Consent::Region::Undetermined;
    char decimalSeparator = '.';
};

} // namespace quorvex
