#include "ReferringAnswer.h"

#include "jet/Utf8.h"
#include "text/WordList.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions::import {
namespace {

using text::isListed;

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

// Appends the lower-case, unaccented form of a Latin letter; other characters as they are.
void appendFolded(std::string& word, char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        c += 'a' - 'A';
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        c += 0x20;
    static constexpr std::string_view latin1Bases = "aaaaaaeceeeeiiiidnooooo/ouuuuyty";   // U+00E0 to U+00FF
    if (c == 0xE6)
        word += "ae";
    else if (c == 0x152 || c == 0x153)
        word += "oe";
    else if (c >= 0xE0 && c <= 0xFF)
        word += latin1Bases[c - 0xE0];
    else if (c < 0x80)
        word += static_cast<char>(c);
    else
        jet::appendUtf8(word, c);
}

bool isWordCharacter(char32_t c)
{
    const bool asciiWord = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool punctuation = c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
                             (c >= 0x3000 && c <= 0x303F);
    return asciiWord || !punctuation;
}

// The text's words, folded, one space between each; an '&' between blanks counts as a word,
// since it joins letters as "and" does ("A & B", not the "&b" of code).
std::string foldedWords(std::string_view text)
{
    std::string words;
    words.reserve(text.size() + text.size() / 4);
    bool inWord = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto decoded = static_cast<unsigned char>(text[pos]) < 0x80
                                 ? std::optional<char32_t>(static_cast<unsigned char>(text[pos++]))
                                 : jet::nextUtf8CodePoint(text, pos);
        if (!decoded)
            ++pos;
        const char32_t c = decoded.value_or(0xFFFD);
        const bool standsAlone = (start == 0 || text[start - 1] == ' ') && (pos == text.size() || text[pos] == ' ');
        const bool wordCharacter = isWordCharacter(c) || (c == '&' && standsAlone);
        if (wordCharacter && !inWord && !words.empty())
            words += ' ';
        if (wordCharacter)
            appendFolded(words, c);
        inWord = wordCharacter && c != '&';
    }
    return words;
}

std::vector<std::string_view> split(std::string_view words)
{
    std::vector<std::string_view> out;
    for (std::size_t pos = 0; pos < words.size();) {
        const std::size_t end = std::min(words.find(' ', pos), words.size());
        out.push_back(words.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

using Words = std::vector<std::string_view>;

bool joinsLetters(const Words& words)
{
    for (std::size_t i = 0; i + 2 < words.size(); ++i)
        if (isListed(letters, words[i]) && isListed(letterLinks, words[i + 1]) &&
            isListed(letters, words[i + 2]))
            return true;
    return false;
}

bool quantifiesOthers(const Words& words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!isListed(quantifiers, words[i]) && !isListed(pairWords, words[i]))
            continue;
        const std::size_t reach = std::min(words.size(), i + 1 + referentReach);
        for (std::size_t j = i + 1; j < reach; ++j)
            if (isListed(referents, words[j]))
                return true;
    }
    return false;
}

bool isStatementAboutOthers(const Words& words)
{
    if (words.empty() || !isListed(quantifiers, words[0]))
        return false;
    std::size_t next = 1;
    while (next < words.size() && isListed(negations, words[next]))
        ++next;
    return words.size() == 1 || (next < words.size() && isListed(verbs, words[next]));
}

} // namespace

bool refersToOtherAnswers(std::string_view plainText)
{
    const std::string folded = foldedWords(plainText);
    const Words words = split(folded);
    return isStatementAboutOthers(words) || quantifiesOthers(words) || joinsLetters(words) ||
           isListed(pairPhrases, folded);
}

} // namespace quiz::questions::import
