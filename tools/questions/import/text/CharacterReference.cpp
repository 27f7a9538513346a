/*
 * Decodes the character reference at the start of an HTML text into UTF-8, together with the
 * number of bytes it takes up. After "&#" the digits give a code point; otherwise the name is
 * looked up in htmlEntityTable, first with its ';' and then as ever shorter names without one.
 * What matches neither way gives nullopt.
 */
#include "text/CharacterReference.h"

#include "jet/Cp1252.h"
#include "jet/Utf8.h"
#include "text/HtmlEntityTable.h"

#include <algorithm>

namespace quiz::questions::import::text {
namespace {

// findEntity() searches by halves and would miss names in an unsorted table, so the build stops on
// one.
static_assert(std::ranges::is_sorted(htmlEntityTable, {}, &HtmlEntity::name));

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t lastCodePoint = 0x10FFFF;

constexpr std::size_t longestNameOf(bool bare)
{
    std::size_t longest = 0;
    for (const HtmlEntity& e : htmlEntityTable)
        if (!bare || !e.name.ends_with(';'))
            longest = std::max(longest, e.name.size());
    return longest;
}
constexpr std::size_t longestName = longestNameOf(false);
// The names HTML5 accepts without ';' are the short ones that HTML 4 already had.
constexpr std::size_t longestBareName = longestNameOf(true);

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const HtmlEntity* findEntity(std::string_view name)
{
    const auto it = std::ranges::lower_bound(htmlEntityTable, name, {}, &HtmlEntity::name);
    return it != htmlEntityTable.end() && it->name == name ? &*it : nullptr;
}

// What a numeric reference stands for: HTML5 turns the bytes 0x80 to 0x9F into the characters
// Windows-1252 gives them, as old pages meant, and what is no character into U+FFFD.
std::string numericText(char32_t value)
{
    if (value == 0 || value > lastCodePoint || (value >= 0xD800 && value <= 0xDFFF))
        value = replacementCharacter;
    // For example, &#150; is byte 0x96, the en dash of Windows-1252.
    if (value >= 0x80 && value <= 0x9F)
        return jet::cp1252ToUtf8(std::string(1, static_cast<char>(value)));
    std::string text;
    jet::appendUtf8(text, value);
    return text;
}

std::optional<DecodedReference> numericReference(std::string_view html)
{
    std::size_t pos = 2;   // past "&#"
    const bool hex = pos < html.size() && (html[pos] == 'x' || html[pos] == 'X');
    if (hex)
        ++pos;
    const std::size_t digitsStart = pos;
    char32_t value = 0;
    // Capping at each digit keeps a long run of digits from wrapping round to a valid character:
    // at most 0x110000 * 16 + 15 is computed, which fits 32 bits. The capped value then becomes
    // U+FFFD.
    for (int digit; pos < html.size() && (digit = digitValue(html[pos], hex)) >= 0; ++pos)
        value = std::min<char32_t>(value * (hex ? 16 : 10) + static_cast<char32_t>(digit), lastCodePoint + 1);
    // "&#;" and "&#x" have no digits and are no references.
    if (pos == digitsStart)
        return std::nullopt;
    // The ';' may be missing: "&#65;" takes 5 bytes and "&#65" takes 4, both giving "A".
    if (pos < html.size() && html[pos] == ';')
        ++pos;
    return DecodedReference{numericText(value), pos};
}

std::optional<DecodedReference> namedReference(std::string_view html)
{
    // No name is longer than the longest of the list, however many letters follow.
    const std::string_view rest = html.substr(1, longestName + 1);
    const auto nameEnd = std::ranges::find_if_not(rest, isAsciiAlnum);
    const std::string_view name(rest.begin(), nameEnd);
    // For "&amp;" the name is "amp", the lookup is for "amp;", and the length is 3 + 2 = 5, with
    // the '&' and the ';'.
    if (nameEnd != rest.end() && *nameEnd == ';')
        if (const HtmlEntity* e = findEntity(rest.substr(0, name.size() + 1)))
            return DecodedReference{std::string(e->text), name.size() + 2};
    // The longest match wins, so the lengths run downwards. In "&notit;" HTML5 knows no "notit;",
    // but "not" matches: 4 bytes are taken and "it;" stays as text.
    for (std::size_t length = std::min(name.size(), longestBareName); length > 0; --length)
        if (const HtmlEntity* e = findEntity(name.substr(0, length)))
            return DecodedReference{std::string(e->text), length + 1};
    return std::nullopt;
}

} // namespace

std::optional<DecodedReference> decodeCharacterReference(std::string_view html)
{
    if (html.size() < 2 || html[0] != '&')
        return std::nullopt;
    return html[1] == '#' ? numericReference(html) : namedReference(html);
}

} // namespace quiz::questions::import::text
