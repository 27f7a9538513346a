/*
 * Words the place of a question and the report of its skip; a line of 0 or less makes the place
 * fall back on the question's number.
 */
#include "QuestionSkip.h"

namespace quiz::questions::import {

std::string questionPlace(const std::string& file, int line, std::size_t number)
{
    return line > 0 ? file + ':' + std::to_string(line) + ':' : file + ": question " + std::to_string(number) + ':';
}

std::string skipLine(const std::string& file, const QuestionSkip& skip)
{
    return questionPlace(file, skip.line, skip.number) + " skipped: " + skip.reason +
           (skip.detail.empty() ? "" : ": " + skip.detail);
}

} // namespace quiz::questions::import
