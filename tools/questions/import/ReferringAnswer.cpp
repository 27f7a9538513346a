#include "ReferringAnswer.h"

#include "jet/Utf8.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

// The words are matched in lower case without accents.

// Words that open a phrase about the other answers: "all (of the above)", "ninguna (es correcta)".
constexpr auto quantifiers = std::to_array<std::string_view>({
    "all", "any", "both", "neither", "none",
    "ambas", "ambos", "ninguna", "ninguno", "todas", "todo", "todos",
    "aucun", "aucune", "tous", "tout", "toutes",
    "nada", "cualquiera",
});

// Numbers open such a phrase too ("las dos anteriores"), but alone they are an ordinary answer.
constexpr auto pairWords = std::to_array<std::string_view>({"two", "dos", "deux"});

// What such a phrase is about, within a few words of its opening word.
constexpr auto referents = std::to_array<std::string_view>({
    "above", "answer", "answers", "choice", "choices", "options", "option", "other", "others",
    "preceding", "previous", "them", "these", "those", "two",
    "alternativa", "alternativas", "anterior", "anteriores", "arriba", "dos", "ellas", "ellos",
    "estas", "estos", "mencionadas", "mencionados", "opcion", "opciones", "otra", "otras", "otro",
    "otros", "respuesta", "respuestas",
    "autre", "autres", "ces", "celles", "ceux", "choix", "deux", "dessus", "elles", "precede",
    "precedente", "precedentes", "precedents", "proposition", "propositions", "reponse", "reponses",
    "suggestions", "enonces", "affirmations", "mentionnees",
});
constexpr std::size_t referentReach = 3;

// A verb right after an answer's opening word makes it a statement about the others: "none is
// correct", "todas son ciertas", "aucune n'est juste".
constexpr auto verbs = std::to_array<std::string_view>({
    "are", "is", "was", "were", "would",
    "es", "son", "sera", "seran", "seria", "serian",
    "est", "sont", "serait", "seraient", "seront", "etait",
});
constexpr auto negations = std::to_array<std::string_view>({"n", "ne"});

// Answers that are a whole phrase of their own.
constexpr auto pairPhrases = std::to_array<std::string_view>({"les deux", "las dos", "los dos"});

// Answer letters joined: "A and C", "B o D", "A et B", "A & B".
constexpr auto letters = std::to_array<std::string_view>({"a", "b", "c", "d"});
constexpr auto letterLinks = std::to_array<std::string_view>({
    "and", "or", "nor", "y", "e", "o", "u", "ni", "et", "ou", "&",
});

bool isOneOf(const auto& words, std::string_view word)
{
    return std::ranges::find(words, word) != words.end();
}

// The lower-case, unaccented form of a Latin letter; other characters as they are.
std::string folded(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        c += 'a' - 'A';
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        c += 0x20;
    static constexpr std::string_view latin1Bases = "aaaaaaeceeeeiiiidnooooo/ouuuuyty";   // U+00E0 to U+00FF
    if (c == 0xE6)
        return "ae";
    if (c == 0x152 || c == 0x153)
        return "oe";
    if (c >= 0xE0 && c <= 0xFF)
        return std::string(1, latin1Bases[c - 0xE0]);
    std::string utf8;
    jet::appendUtf8(utf8, c);
    return utf8;
}

bool isWordCharacter(char32_t c)
{
    const bool asciiWord = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool punctuation = c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
                             (c >= 0x3000 && c <= 0x303F);
    return asciiWord || !punctuation;
}

// The text's words, folded; an '&' between blanks counts as one, since it joins letters as "and"
// does ("A & B", not the "&b" of code).
std::vector<std::string> wordsOf(std::string_view text)
{
    const std::vector<char32_t> characters = jet::decodeUtf8(text);
    std::vector<std::string> words;
    bool inWord = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        const bool standsAlone = (i == 0 || characters[i - 1] == ' ') &&
                                 (i + 1 == characters.size() || characters[i + 1] == ' ');
        if (c == '&' && standsAlone) {
            words.emplace_back("&");
            inWord = false;
        } else if (!isWordCharacter(c)) {
            inWord = false;
        } else {
            if (!inWord)
                words.emplace_back();
            words.back() += folded(c);
            inWord = true;
        }
    }
    return words;
}

bool joinsLetters(const std::vector<std::string>& words)
{
    for (std::size_t i = 0; i + 2 < words.size(); ++i)
        if (isOneOf(letters, words[i]) && isOneOf(letterLinks, words[i + 1]) && isOneOf(letters, words[i + 2]))
            return true;
    return false;
}

bool quantifiesOthers(const std::vector<std::string>& words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!isOneOf(quantifiers, words[i]) && !isOneOf(pairWords, words[i]))
            continue;
        const std::size_t reach = std::min(words.size(), i + 1 + referentReach);
        if (std::any_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        words.begin() + static_cast<std::ptrdiff_t>(reach),
                        [](const std::string& w) { return isOneOf(referents, w); }))
            return true;
    }
    return false;
}

bool isStatementAboutOthers(const std::vector<std::string>& words)
{
    if (words.empty() || !isOneOf(quantifiers, words[0]))
        return false;
    std::size_t next = 1;
    while (next < words.size() && isOneOf(negations, words[next]))
        ++next;
    return words.size() == 1 || (next < words.size() && isOneOf(verbs, words[next]));
}

bool isPairPhrase(const std::vector<std::string>& words)
{
    return words.size() == 2 && isOneOf(pairPhrases, words[0] + ' ' + words[1]);
}

} // namespace

bool refersToOtherAnswers(std::string_view plainText)
{
    const std::vector<std::string> words = wordsOf(plainText);
    return isStatementAboutOthers(words) || quantifiesOthers(words) || joinsLetters(words) || isPairPhrase(words);
}

} // namespace quiz::questions::import
