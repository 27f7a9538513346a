/*
 * Pulls bytes from a stream buffer line by line and builds one question for each call of next(),
 * reading at most one line too far. firstLine() finds where a question starts, next() gathers its
 * text, and readOptions() takes over at the first option and runs to the ANSWER: line. They share
 * m_text, which readLine() overwrites: the views in an AikenLine point into it, so text to be kept
 * is copied before another line is read. refuse() places an error in the line read last, so it has
 * to be called before reading on.
 */
#include "AikenReader.h"

#include "SkipReasons.h"
#include <algorithm>
#include <cctype>

namespace quiz::questions::import {
namespace {

using Kind = AikenLine::Kind;

constexpr int end = std::streambuf::traits_type::eof();

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    // std::tolower is undefined for a negative char, which a byte above 127 can be, hence the
    // casts.
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

AikenReader::AikenReader(std::streambuf& in) : m_in(in) {}

std::optional<SourceQuestion> AikenReader::next()
{
    AikenLine line = firstLine();
    if (line.kind == Kind::Blank)
        return std::nullopt;
    if (line.kind == Kind::Option)
        refuse(line.start,
               "an option with no question before it; a question starts with its text on a line of its own");
    if (line.kind == Kind::Answer)
        refuse(line.start, "an ANSWER: line with no question before it");

    SourceQuestion question;
    question.line = m_lineNumber;
    question.number = ++m_number;
    question.stem.text = line.text;
    int crampedLine = 0;   // the first line of the text that looks like an option but for its blank
    std::string cramped;
    bool blankSeen = false;
    for (;;) {
        // Only the first such line is remembered, and its "A." is copied, as line.text is lost at
        // the next readLine().
        if (line.lacksSpace && crampedLine == 0) {
            crampedLine = m_lineNumber;
            cramped = line.text.substr(0, 2);
        }
        if (!readLine()) {
            question.skip = skip_reason::description;
            return question;
        }
        line = readAikenLine(m_text);
        if (line.kind == Kind::Blank) {
            // A blank line alone decides nothing: options after it still belong to this question,
            // while more text makes what came before it a description.
            blankSeen = true;
        } else if (line.kind != Kind::Text) {
            break;
        } else if (blankSeen) {   // the text before the blank has no options of its own
            // The line just read opens the next question, so firstLine() will take it from m_text
            // instead of the stream.
            m_held = true;
            question.skip = skip_reason::description;
            return question;
        } else {
            question.stem.text += '\n';
            question.stem.text += line.text;
        }
    }
    if (line.kind == Kind::Answer)
        refuse(line.start, "ANSWER: comes before any option; an option is a line like \"A. text\" or \"A) text\", "
                           "with a blank after the letter's mark" +
                               (crampedLine > 0 ? "; line " + std::to_string(crampedLine) + " has none after " +
                                                      quoted(cramped)
                                                : ""));
    readOptions(question, line);
    return question;
}

// Skips blank lines; the first other line, or a blank one at the end of the text.
AikenLine AikenReader::firstLine()
{
    if (m_held) {
        m_held = false;
        // The held line was counted towards the description before it; the new question starts
        // with the bytes of that line alone.
        m_questionBytes = m_text.size();
        return readAikenLine(m_text);
    }
    for (;;) {
        // Blank lines between questions do not add to the size of the next one.
        m_questionBytes = 0;
        if (!readLine())
            return {};
        const AikenLine line = readAikenLine(m_text);
        if (line.kind != Kind::Blank)
            return line;
    }
}

// From the first option to the ANSWER: line.
void AikenReader::readOptions(SourceQuestion& question, AikenLine line)
{
    for (;;) {
        // With two answers taken the next letter is 'C'. After 26 it would be '[', which the next
        // check catches before it can reach a message.
        const char expected = static_cast<char>('A' + question.answers.size());
        if (expected > 'Z')
            refuse(line.start, "an option after option Z; a question has at most 26");
        if (line.letter != expected)
            refuse(line.start, "option " + std::string(1, line.letter) + " where option " + std::string(1, expected) +
                                   " should come; options are lettered A, B, C and so on, in order");
        question.answers.push_back({{std::string(line.text), TextFormat::Plain}, 0});
        do {
            if (!readLine())
                throw SourceError(m_lineNumber, 0,
                                  "the file ends before the ANSWER: line of the question on line " +
                                      std::to_string(question.line));
            line = readAikenLine(m_text);
        } while (line.kind == Kind::Blank);
        if (line.kind == Kind::Answer)
            break;
        if (line.kind == Kind::Text) {
            std::string hint;
            if (startsWithNoCase(line.text, "answer:"))
                hint = "; write ANSWER in capitals";
            else if (line.lacksSpace)
                hint = "; an option needs a blank after " + quoted(line.text.substr(0, 2));
            const std::string more =
                expected < 'Z' ? "option " + std::string(1, static_cast<char>(expected + 1)) + " or " : "";
            refuse(line.start, "expected " + more + "\"ANSWER: <letter>\" after the options of the question on line " +
                                   std::to_string(question.line) + hint);
        }
    }
    // At least one option has been stored by now, so this is never below 'A'; with four answers it
    // is 'D'.
    const char last = static_cast<char>('A' + question.answers.size() - 1);
    if (line.letter == 0) {
        const bool small = line.text.size() == 1 && std::islower(static_cast<unsigned char>(line.text[0]));
        refuse(line.valueAt, "ANSWER: takes the right option's letter alone, as in \"ANSWER: B\"" +
                                 std::string(small ? "; the letter is a capital" : ""));
    }
    if (line.letter > last)
        refuse(line.valueAt, "ANSWER: " + std::string(1, line.letter) + " names no option; the options run from A to " +
                                 std::string(1, last));
    // The letter is a capital no later than the last option, so the index is in range: 'C' gives
    // 2. The other answers keep the 0 they were stored with.
    question.answers[static_cast<std::size_t>(line.letter - 'A')].fraction = 100;
}

// The next line into m_text, without its line end; false at the end of the text.
bool AikenReader::readLine()
{
    m_text.clear();
    int c = end;
    while ((c = m_in.sbumpc()) != end && c != '\n') {
        // Adds up over all lines of a question, carriage returns included, line feeds not.
        // m_lineNumber still names the line before this one, hence the + 1 below.
        if (++m_questionBytes > questionLimit)
            throw SourceError(m_lineNumber + 1, 0, "a question longer than 1 MiB; is this Aiken text?");
        m_text += static_cast<char>(c);
    }
    // A last line without a line feed is still given, while a text that ends in a line feed yields
    // no extra empty line.
    if (c == end && m_text.empty())
        return false;
    // Counted before the search for a stray carriage return, since refuse() reports m_lineNumber.
    ++m_lineNumber;
    if (m_text.ends_with('\r'))
        m_text.pop_back();
    if (const auto cr = m_text.find('\r'); cr != std::string::npos)
        refuse(cr, "a carriage return without a line feed; end lines with CR LF or LF");
    return true;
}

// The column, in characters from 1, of the byte at `byte` in the line read last.
int AikenReader::column(std::size_t byte) const
{
    // UTF-8 continuation bytes (10xxxxxx) are not counted: in "é B" the B is at byte 3 but in
    // column 3, not 4.
    const auto head = std::string_view(m_text).substr(0, byte);
    return 1 + static_cast<int>(std::ranges::count_if(head, [](char c) { return (c & 0xC0) != 0x80; }));
}

void AikenReader::refuse(std::size_t byte, const std::string& message) const
{
    throw SourceError(m_lineNumber, column(byte), message);
}

} // namespace quiz::questions::import
