/*
 * Reads one block from left to right with a cursor, m_pos, that the methods of Parser share and
 * move. parse() takes an optional title, an optional format, the text before the '{', the body and
 * the text after it, in that order. readBody() picks the kind from the first characters of the
 * body: essay, numerical and true/false bodies are only scanned to their '}' by close(), while a
 * body of answers goes through readAnswers(). A mistake leaves through fail(), which turns a byte
 * offset in the block into the file's line and column.
 */
#include "GiftQuestionParser.h"

#include "SkipReasons.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace quiz::questions::import {
namespace {

constexpr std::string_view blanks = " \t\n\r\f\v";
constexpr std::string_view escapable = "=~#{}:\\";
constexpr std::string_view generalFeedback = "####";
// What stands where the answers sat when the sentence goes on after them.
constexpr std::string_view gap = "_____";
// How much of a stray text a message quotes.
constexpr std::size_t quoted = 40;
// Answers past this are only counted: a question with that many is skipped anyway.
constexpr std::size_t answerLimit = 32;

constexpr std::array<std::pair<std::string_view, TextFormat>, 4> formats = {{
    {"[html]", TextFormat::Html},
    {"[moodle]", TextFormat::MoodleAuto},
    {"[markdown]", TextFormat::Markdown},
    {"[plain]", TextFormat::Plain},
}};

constexpr std::array<std::string_view, 4> trueFalseWords = {"t", "true", "f", "false"};

const std::string strayClose = "a '}' that closes no '{'; write \\} for a brace in the text";

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// One pass over a question's text. The cursor never stops inside an escape, so a control
// character at it is always an unescaped one.
class Parser {
public:
    explicit Parser(const GiftBlock& block) : m_block(block), m_text(block.text) {}

    SourceQuestion parse();

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool at(char c) const { return !atEnd() && m_text[m_pos] == c; }
    // Relies on m_pos never passing m_text.size(), where substr() would throw std::out_of_range.
    bool at(std::string_view s) const { return m_text.substr(m_pos).starts_with(s); }
    bool atFeedback() const { return at('#') && !at(generalFeedback); }
    void skipBlanks();
    std::string_view nextChar();

    void skipTitle();
    TextFormat readFormat(TextFormat otherwise);
    std::string readText();
    std::string readUntil(std::string_view stops);
    void readBody(SourceQuestion& question);
    bool atTrueFalse() const;
    void close();
    void readAnswers(SourceQuestion& question);
    SourceAnswer readAnswer(TextFormat stemFormat);
    double readWeight();

    [[noreturn]] void fail(std::size_t offset, const std::string& message) const;
    std::string openedAt() const;

    const GiftBlock& m_block;
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_open = 0;   // the '{' of the answers being read
    bool m_anyTilde = false;   // an answer marked '~' makes the body multiple choice
};

void Parser::skipBlanks()
{
    while (!atEnd() && blanks.find(m_text[m_pos]) != std::string_view::npos)
        ++m_pos;
}

// What the character at the cursor stands for, its escape undone; moves past it.
std::string_view Parser::nextChar()
{
    // The caller has checked atEnd(). An escape moves the cursor by two: \= gives "=" and \n a
    // line end. In \a the backslash stands for itself, and the a is read by the next call.
    if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size()) {
        const char escaped = m_text[m_pos + 1];
        if (escaped == 'n') {
            m_pos += 2;
            return "\n";
        }
        if (escapable.find(escaped) != std::string_view::npos) {
            m_pos += 2;
            return m_text.substr(m_pos - 1, 1);
        }
    }
    return m_text.substr(m_pos++, 1);
}

void Parser::fail(std::size_t offset, const std::string& message) const
{
    const auto [line, column] = m_block.where(offset);
    throw SourceError(line, column, message);
}

std::string Parser::openedAt() const
{
    const auto [line, column] = m_block.where(m_open);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

SourceQuestion Parser::parse()
{
    SourceQuestion question;
    question.line = m_block.firstLine();
    skipBlanks();
    skipTitle();
    skipBlanks();
    if (at(':'))
        fail(m_pos, "the text starts with ':'; a title is written ::title::, a colon in the text \\:");
    question.stem.format = readFormat(TextFormat::MoodleAuto);
    std::string before = readText();
    // readText() stops only at a '{' or the end, so past this check the cursor is on the '{' that
    // readBody() steps over.
    if (atEnd()) {
        question.stem.text = trimmed(before);
        question.skip = skip_reason::description;
        return question;
    }
    readBody(question);
    const std::string after = readText();
    if (!atEnd())
        fail(m_pos, "a second '{' in a question whose answers open at " + openedAt() +
                        "; a blank line ends a question, and \\{ writes a brace in the text");
    // "The capital of {=Paris ~Rome} is old." becomes "The capital of _____ is old."; with nothing
    // but blanks after the '}' no gap is put in.
    if (after.find_first_not_of(blanks) != std::string::npos)
        before.append(gap).append(after);
    question.stem.text = trimmed(before);
    return question;
}

void Parser::skipTitle()
{
    if (!at("::"))
        return;
    const std::size_t open = m_pos;
    m_pos += 2;
    while (!atEnd() && !at("::")) {
        // An unescaped brace means the title ran on into the answers; the error points at the
        // opening "::", not at the brace.
        if (at('{') || at('}'))
            fail(open, "the title has no closing '::' before the answers");
        // Moving by whole characters keeps an escaped colon from being taken for half of the
        // closing "::".
        nextChar();
    }
    if (atEnd())
        fail(open, "the title has no closing '::'");
    m_pos += 2;
}

TextFormat Parser::readFormat(TextFormat otherwise)
{
    for (const auto& [mark, format] : formats) {
        if (at(mark)) {
            m_pos += mark.size();
            return format;
        }
    }
    // A mark in brackets that is not in the table stays where it is and is read as text.
    return otherwise;
}

// Text outside the answers: up to a '{' or the end.
std::string Parser::readText()
{
    std::string text;
    while (!atEnd() && !at('{')) {
        if (at('}'))
            fail(m_pos, strayClose);
        text += nextChar();
    }
    return text;
}

// Text inside the answers: up to one of `stops` or the end.
std::string Parser::readUntil(std::string_view stops)
{
    std::string text;
    // The stops are compared with the raw character, before nextChar() undoes an escape, so \=
    // inside an answer does not end it.
    while (!atEnd() && stops.find(m_text[m_pos]) == std::string_view::npos) {
        if (at('{'))
            fail(m_pos, "a '{' inside the answers opened at " + openedAt() + "; write \\{ for a brace in the text");
        text += nextChar();
    }
    return text;
}

// Past the '}' that ends the answers.
void Parser::close()
{
    // Called for its checks, not its text: escapes are stepped over whole and a '{' is refused,
    // while '=', '~' and '#' have no meaning here.
    readUntil("}");
    if (atEnd())
        fail(m_open, "the '{' has no closing '}' before the question ends (a blank line or the end of the file "
                     "ends a question)");
    ++m_pos;
}

void Parser::readBody(SourceQuestion& question)
{
    m_open = m_pos++;
    skipBlanks();
    // The order of the tests matters: "####" also begins with '#', so it has to be ruled out
    // before the numerical case.
    if (at('}') || at(generalFeedback)) {
        question.skip = skip_reason::essay;
        close();
    } else if (at('#')) {
        question.skip = skip_reason::numerical;
        close();
    } else if (atTrueFalse()) {
        question.skip = skip_reason::trueFalse;
        close();
    } else {
        readAnswers(question);
    }
}

bool Parser::atTrueFalse() const
{
    // Looks ahead with an index of its own and leaves m_pos alone, so readAnswers() can start at
    // the same place when this is false.
    std::size_t end = m_pos;
    while (end < m_text.size() && asciiLetter(m_text[end]))
        ++end;
    const std::string word = lowerAscii(m_text.substr(m_pos, end - m_pos));
    if (std::find(trueFalseWords.begin(), trueFalseWords.end(), word) == trueFalseWords.end())
        return false;
    end = std::min(m_text.find_first_not_of(blanks, end), m_text.size());
    // "{T#no}" and "{true }" match; "{True story}" does not and goes on to readAnswers(), which
    // refuses it. The end of the text counts as a match, so that close() reports the missing '}'.
    return end == m_text.size() || m_text[end] == '#' || m_text[end] == '}';
}

void Parser::readAnswers(SourceQuestion& question)
{
    while (true) {
        skipBlanks();
        if (at('=') || at('~')) {
            // Parsed even past the limit, so that mistakes in it are found and a late '~' still
            // sets m_anyTilde.
            SourceAnswer answer = readAnswer(question.stem.format);
            if (question.answers.size() < answerLimit)
                question.answers.push_back(std::move(answer));
            else
                ++question.answersLeftOut;
            continue;
        }
        if (at(generalFeedback) || at('}') || atEnd())
            break;
        const std::string_view line = m_text.substr(m_pos, m_text.find('\n', m_pos) - m_pos);
        fail(m_pos, "\"" + std::string(line.substr(0, quoted)) + (line.size() > quoted ? "...\"" : "\"") +
                        " is not an answer: start each answer with '=' (right) or '~' (wrong)");
    }
    close();
    // One '~' is enough for multiple choice, the kind that is not skipped, so skip stays unset.
    if (m_anyTilde)
        return;
    // Here all answers began with '=': "=France -> Paris" makes the question a matching one, a
    // plain "=Paris" a short answer. Only the answers kept are searched.
    const bool pairs = std::any_of(question.answers.begin(), question.answers.end(),
                                   [](const SourceAnswer& a) { return a.text.text.find("->") != std::string::npos; });
    question.skip = pairs ? skip_reason::matching : skip_reason::shortAnswer;
}

SourceAnswer Parser::readAnswer(TextFormat stemFormat)
{
    SourceAnswer answer;
    const bool right = at('=');
    m_anyTilde = m_anyTilde || !right;
    ++m_pos;
    skipBlanks();
    // A weight overrides the mark: "~%50%half" gives 50, where "~half" would give 0 and "=half"
    // 100.
    answer.fraction = at('%') ? readWeight() : right ? 100 : 0;
    skipBlanks();
    answer.text.format = readFormat(stemFormat);
    answer.text.text = trimmed(readUntil("=~#}"));
    // An answer may carry several feedbacks, one after each '#'. "####" is not one of them and is
    // left for readAnswers(), which ends the list there.
    while (atFeedback()) {
        ++m_pos;
        readUntil("=~#}");
    }
    return answer;
}

double Parser::readWeight()
{
    const std::size_t open = m_pos++;
    // Another control character or a line end found before a '%' means the weight was never
    // closed. In "%50%" the number is the two bytes between the marks.
    const std::size_t close = m_text.find_first_of("%=~#{}\n", m_pos);
    if (close == std::string_view::npos || m_text[close] != '%')
        fail(open, "a weight starts with '%' but has no closing '%'; write it like ~%50%answer");
    const std::string number = trimmed(m_text.substr(m_pos, close - m_pos));
    double weight = 0;
    // std::from_chars ignores the locale and accepts no leading blanks, hence the trimming. It may
    // stop early, as at the x of "50x", so the place where it stopped is checked too.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), weight);
    // The range is tested as a negation so that "nan", which std::from_chars can read, is refused
    // as well: it fails both comparisons.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !(weight >= -100 && weight <= 100))
        fail(open, "the weight %" + number + "% is not a percentage from -100 to 100");
    m_pos = close + 1;
    return weight;
}

} // namespace

SourceQuestion parseGiftQuestion(const GiftBlock& block)
{
    // Each question gets a new Parser, since m_pos and m_anyTilde are never reset.
    return Parser(block).parse();
}

} // namespace quiz::questions::import
