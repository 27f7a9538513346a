/*
 * Tells which question format a file is in from its first bytes, and from its extension when they
 * do not decide. sniffFormat asks byContent, which tries XML, JSON, the CSV header, Aiken and GIFT
 * in that order and takes the first that fits, then byExtension. The tests work on views into the
 * caller's head, which may stop in the middle of the file, so each must cope with text that is cut
 * short. No state is kept between calls.
 */
#include "FormatSniffer.h"

#include "AikenLine.h"
#include "QuestionFile.h"
#include "jet/reader/Names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace quiz::questions::import {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view afterBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view trimmed(std::string_view s)
{
    s = afterBlanks(s);
    // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return s.substr(0, s.find_last_not_of(blanks) + 1);
}

// Calls `each` with every line of the text, without its line end, until it returns true.
template <typename Each>
bool anyLine(std::string_view text, Each each)
{
    for (std::size_t from = 0; from < text.size();) {
        // A last line without a line end runs to the end of the text; from then passes the size
        // and the loop stops. With "\r\n" the '\r' stays on the line, so the callbacks must bear
        // it.
        const auto end = std::min(text.find('\n', from), text.size());
        if (each(text.substr(from, end - from)))
            return true;
        from = end + 1;
    }
    return false;
}

// The root element's name, past the declaration, comments, processing instructions and the
// document type before it; nullopt when the text is no XML or the head ends before the name.
std::optional<std::string_view> xmlRootName(std::string_view text)
{
    for (;;) {
        text = afterBlanks(text);
        if (!text.starts_with('<'))
            return std::nullopt;
        // The comment test has to come before the plain "<!" one, which matches comments too:
        // ending a comment at its first ">" would leave the rest of it to be read as markup. An
        // empty close means an element has been reached.
        const std::string_view close = text.starts_with("<?")     ? "?>"
                                       : text.starts_with("<!--") ? "-->"
                                       : text.starts_with("<!")   ? ">"
                                                                  : "";
        if (close.empty())
            break;
        const auto end = text.find(close, 2);
        if (end == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(end + close.size());
    }
    text.remove_prefix(1);
    const auto end = text.find_first_of(" \t\r\n/>");
    if (end == std::string_view::npos)
        return std::nullopt;
    return text.substr(0, end);
}

// A JSON object starts with a name or is empty; a list starts with an object or is empty. A GIFT
// question may start with "[html]", which is neither.
bool looksLikeJson(std::string_view text)
{
    if (text.empty() || (text[0] != '{' && text[0] != '['))
        return false;
    const std::string_view rest = afterBlanks(text.substr(1));
    if (rest.empty())
        return false;
    // Blanks after the bracket are already dropped, so "[ {" counts as a list, while "[html]"
    // fails on its 'h' and a GIFT block "{=" on its '='.
    return text[0] == '{' ? rest[0] == '"' || rest[0] == '}' : rest[0] == '{' || rest[0] == ']';
}

// The first line names the six question columns, in any order and case, with commas or semicolons.
bool looksLikeQuestionCsv(std::string_view text)
{
    const std::string_view header = text.substr(0, text.find('\n'));
    // Each separator is tried on the whole header afresh. "Question;A;B;C;D;Answer" is one unknown
    // field when split at commas, which fails, and six known ones when split at semicolons.
    return std::ranges::any_of(std::array{',', ';'}, [&](char separator) {
        std::array<bool, questionColumnNames.size()> named{};
        for (std::size_t from = 0; from <= header.size();) {
            const auto end = std::min(header.find(separator, from), header.size());
            std::string_view field = trimmed(header.substr(from, end - from));
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
                field = trimmed(field.substr(1, field.size() - 2));
            from = end + 1;
            // Empty cells are passed over, so a header that ends in spare separators is still
            // recognised; an unknown name, in contrast, rules this separator out.
            if (field.empty())
                continue;
            const auto known =
                std::ranges::find_if(questionColumnNames, [&](std::string_view name) { return jet::sameName(name, field); });
            if (known == questionColumnNames.end())
                return false;
            named[static_cast<std::size_t>(known - questionColumnNames.begin())] = true;
        }
        // A repeated name marks the same slot twice and cannot stand in for a missing one:
        // "Question,A,A,C,D,Answer" fails because B was never marked.
        return std::ranges::all_of(named, [](bool n) { return n; });
    });
}

// An option line followed by an ANSWER: line with a letter.
bool looksLikeAiken(std::string_view text)
{
    bool afterOption = false;
    return anyLine(text, [&](std::string_view line) {
        const AikenLine read = readAikenLine(line);
        if (read.kind == AikenLine::Kind::Answer && read.letter != 0 && afterOption)
            return true;
        // Set anew from each line after the test above has used the previous value, so the answer
        // must come directly after an option; a line of another kind between them breaks the pair.
        afterOption = read.kind == AikenLine::Kind::Option;
        return false;
    });
}

// "::title::", "$CATEGORY:" or an answer set "{=...}", "{~...}", "{#...}", "{T}", "{FALSE}".
bool looksLikeGift(std::string_view text)
{
    const bool marked = anyLine(text, [](std::string_view line) {
        line = afterBlanks(line);
        return line.starts_with("$CATEGORY:") ||
               (line.starts_with("::") && line.find("::", 2) != std::string_view::npos);
    });
    if (marked)
        return true;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // A backslash before the brace makes it plain text in GIFT, not the start of an answer
        // block.
        if (open > 0 && text[open - 1] == '\\')
            continue;
        const std::string_view answers = afterBlanks(text.substr(open + 1));
        // These three characters decide at once, without looking for the closing brace, so a block
        // that the end of the head cuts off still counts.
        if (!answers.empty() && std::string_view("=~#").find(answers[0]) != std::string_view::npos)
            return true;
        // "FALSE}" is the longest answer block told here: looking further would scan the rest of
        // the head for every '{'.
        const auto close = answers.substr(0, 8).find_first_of("}#");
        if (close == std::string_view::npos)
            continue;
        // Trimmed again for a blank before the end: "{ true }" gives "true }", the brace is found
        // at 5, and "true " becomes "TRUE". Stopping at '#' as well lets "{T#feedback}" pass with
        // the word "T".
        std::string word(trimmed(answers.substr(0, close)));
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::toupper(c); });
        if (word == "T" || word == "F" || word == "TRUE" || word == "FALSE")
            return true;
    }
    return false;
}

std::optional<Format> byContent(std::string_view head)
{
    // The mark is not among the blanks, so if it stayed, a leading '<', '{' or first column name
    // would not be recognised.
    if (head.starts_with(byteOrderMark))
        head.remove_prefix(byteOrderMark.size());
    const std::string_view text = afterBlanks(head);
    if (const auto root = xmlRootName(text)) {
        if (*root == "quiz")
            return Format::MoodleXml;
        if (*root == "kvtml")
            return Format::Kvtml;
        // XML with another root ends the content tests here, leaving the decision to the
        // extension.
        return std::nullopt;
    }
    if (looksLikeJson(text))
        return Format::OpenTriviaJson;
    if (looksLikeQuestionCsv(text))
        return Format::Csv;
    if (looksLikeAiken(text))
        return Format::Aiken;
    if (looksLikeGift(text))
        return Format::Gift;
    return std::nullopt;
}

// Takes the extension with or without its dot and in either case, so ".CSV" and "csv" agree. An
// empty or unlisted one gives nullopt.
std::optional<Format> byExtension(std::string_view extension)
{
    if (extension.starts_with('.'))
        extension.remove_prefix(1);
    std::string lower(extension);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::pair<std::string_view, Format>, 6> known = {{{"xml", Format::MoodleXml},
                                                                           {"kvtml", Format::Kvtml},
                                                                           {"json", Format::OpenTriviaJson},
                                                                           {"gift", Format::Gift},
                                                                           {"txt", Format::Aiken},
                                                                           {"csv", Format::Csv}}};
    const auto found = std::ranges::find(known, lower, &std::pair<std::string_view, Format>::first);
    if (found == known.end())
        return std::nullopt;
    return found->second;
}

} // namespace

std::optional<Format> sniffFormat(std::string_view head, std::string_view extension)
{
    // Content outranks the name: a file called q.txt with a question header is CSV, although "txt"
    // alone would mean Aiken.
    if (const auto format = byContent(head))
        return format;
    return byExtension(extension);
}

} // namespace quiz::questions::import
