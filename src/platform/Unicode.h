#pragma once

#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text seen as Unicode code points. A malformed byte reads as U+FFFD.
namespace quorvex::unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t character);

bool IsSpace(char32_t character);

/// Upper case by the culture-independent rules, one code point for one.
std::string ToUpper(std::string_view text);
/// Without the white space at both ends.
std::string Trim(std::string_view text);

} // namespace quorvex::unicode
