/*
 * Converts between UTF-8 and code points, leaving the facts about single characters to utf8proc.
 * Upper-casing and trimming decode the whole text, work on the code points and encode what
 * results. A malformed byte therefore comes out of them as an encoded U+FFFD, not as it went in.
 */
#include "platform/Unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace quorvex::unicode {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        // For malformed input the length is a negative error code, so one byte is skipped and the
        // loop still ends: the bytes 61 FF 62 give a, U+FFFD, b.
        text.remove_prefix(std::max<utf8proc_ssize_t>(length, 1));
    }
    return characters;
}

std::string Encode(char32_t character) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    // Just the bytes written are kept: U+00E9 fills two of the four.
    return {bytes.begin(), bytes.begin() + length};
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text)
        bytes += Encode(character);
    return bytes;
}

bool IsSpace(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    const bool separator = category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
    // Tab to carriage return and U+0085 are control characters by category, so the separator test
    // misses them.
    return separator || (character >= U'\t' && character <= U'\r') || character == U'\x85';
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
    return Encode(characters);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsSpace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back()))
        rest.remove_suffix(1);
    return Encode(rest);
}

} // namespace quorvex::unicode
