/*
 * Refuses rows whose texts the chosen format cannot store, and describes the table they go into.
 * checkStorable hands each text of a row to checkJet3, which throws at the first character outside
 * code page 1252.
 */
#include "QuestionBuild.h"

#include "QuestionColumns.h"
#include "jet/Cp1252.h"
#include "jet/Utf8.h"

#include <algorithm>

namespace quiz::questions {
namespace {

void checkJet3(const QuestionRow& row, std::size_t column, const std::string& text)
{
    // Code page 1252 contains all of ASCII, so bytes below 0x80 need no decoding.
    const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return;
    if (const auto cp = jet::firstOutsideCp1252(text)) {
        std::string one;
        jet::appendUtf8(one, *cp);
        throw CsvError(row.line, 0,
                       "the text in column \"" + std::string(questionColumnNames[column]) + "\" holds \"" + one + "\" (" +
                           jet::codePointName(*cp) + "), which Jet 3 cannot store; build with --format jet4");
    }
}

} // namespace

void checkStorable(const QuestionRow& row, jet::Version format)
{
    if (format != jet::Version::Jet3)
        return;
    for (std::size_t column = 0; column < row.texts.size(); ++column)
        checkJet3(row, column, row.texts[column]);
    // The letter comes after the texts in questionColumnNames, so their count is its column
    // number. A row without a letter has nothing to check.
    if (row.letter)
        checkJet3(row, row.texts.size(), *row.letter);
}

jet::TableShape questionTableShape()
{
    jet::TableShape shape{std::string(questionTableName), {}};
    for (const auto name : questionColumnNames)
        shape.columns.push_back({std::string(name), static_cast<int>(maxTextLength)});
    return shape;
}

} // namespace quiz::questions
