/*
 * Derives language, consent region and decimal separator from the process environment.
 * `FromEnvironment` hands the messages locale's name to `Named`, which goes by its text alone, and
 * then asks the C library for the separator, which depends on the locale data it can load.
 */
#include "platform/desktop/Locale.h"

#include "platform/desktop/Environment.h"
#include "platform/desktop/Handle.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <clocale>

namespace quorvex {

namespace {

/// The members of the European Union, then Iceland, Liechtenstein and Norway.
constexpr std::array eeaTerritories{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                    "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT",
                                    "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

Consent::Region RegionOf(std::string_view territory) {
    if (territory.empty())
        return Consent::Region::Undetermined;
    return std::ranges::count(eeaTerritories, territory) > 0 ? Consent::Region::InEea : Consent::Region::OutsideEea;
}

std::string NameOfMessagesLocale() {
    // The first variable that is not empty wins, in the order in which POSIX ranks them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string name = EnvironmentVariable(variable); !name.empty())
            return name;
    return {};
}

bool UsesDecimalComma() {
    const Handle<std::remove_pointer_t<locale_t>, freelocale> numbers(newlocale(LC_NUMERIC_MASK, "", nullptr));
    // Without the locale's data `newlocale` gives null, and the point stands.
    return numbers && *nl_langinfo_l(RADIXCHAR, numbers.get()) == ',';
}

} // namespace

Locale Locale::Named(std::string_view name) {
    // "sk_SK.UTF-8" becomes "sk_SK", hence the code "sk" and the territory "SK". A bare "sk"
    // leaves the region undetermined.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    return {LanguageOfCode(name.substr(0, underscore)),
            RegionOf(underscore == name.npos ? std::string_view() : name.substr(underscore + 1))};
}

Locale Locale::FromEnvironment() {
    Locale locale = Named(NameOfMessagesLocale());
    locale.decimalSeparator = UsesDecimalComma() ? ',' : '.';
    return locale;
}

} // namespace quorvex
