/*
 * Tells what one line of Aiken text is from that line alone, handing back views into the caller's
 * buffer, which hold only as long as that buffer is unchanged.
 */
#include "AikenLine.h"

namespace quiz::questions::import {
namespace {

constexpr std::string_view blanks = " \t";
constexpr std::string_view answerMark = "ANSWER:";

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// How many blanks lead `s`.
std::size_t leadingBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(blanks);
    return first == std::string_view::npos ? s.size() : first;
}

std::string_view withoutTrailingBlanks(std::string_view s)
{
    const auto last = s.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

} // namespace

AikenLine readAikenLine(std::string_view line)
{
    AikenLine read;
    read.start = leadingBlanks(line);
    const std::string_view text = withoutTrailingBlanks(line.substr(read.start));
    if (text.empty())
        return read;
    if (text.starts_with(answerMark)) {
        read.kind = AikenLine::Kind::Answer;
        // For "ANSWER: B" the mark takes 7 bytes and the gap 1, so the value is at byte 8. A bare
        // "ANSWER:" gives an empty text and leaves the letter 0.
        const std::size_t gap = leadingBlanks(text.substr(answerMark.size()));
        read.text = text.substr(answerMark.size() + gap);
        read.valueAt = read.start + answerMark.size() + gap;
        if (read.text.size() == 1 && isCapital(read.text[0]))
            read.letter = read.text[0];
        return read;
    }
    if (text.size() >= 2 && isCapital(text[0]) && (text[1] == '.' || text[1] == ')')) {
        // Trailing blanks are already cut, so an option without a text is down to its two
        // characters, "A.", and still counts as one.
        if (text.size() == 2 || blanks.find(text[2]) != std::string_view::npos) {
            read.kind = AikenLine::Kind::Option;
            read.letter = text[0];
            read.text = text.substr(2 + leadingBlanks(text.substr(2)));
            return read;
        }
        // "U.S. history" comes here too: it stays text, and the flag only serves the wording of
        // later messages.
        read.lacksSpace = true;
    }
    read.kind = AikenLine::Kind::Text;
    read.text = text;
    return read;
}

} // namespace quiz::questions::import
