#pragma once

#include <optional>
#include <string_view>

namespace quorvex {

/// The languages that a device may be set to.
enum class SystemLanguage {
    Albanian,
    Basque,
    Belarusian,
    Bosnian,
    Bulgarian,
    Catalan,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Finnish,
    French,
    German,
    Greek,
    Hungarian,
    Icelandic,
    Italian,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Serbian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
    Unknown,
};

/// The member's name, such as "Slovak".
std::string_view NameOf(SystemLanguage language);
std::optional<SystemLanguage> LanguageNamed(std::string_view name);

/// The language of a two-letter ISO 639 code, such as "sk".
SystemLanguage LanguageOfCode(std::string_view code);

} // namespace quorvex
