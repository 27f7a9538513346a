/*
 * Finds what would go wrong when the game plays a question table. The checker's constructor
 * locates the columns and reports missing ones, row() takes the rows in table order, and
 * findings() adds a shortage of rows and hands the list over, so it comes last. Findings about the
 * table and about its rows are gathered apart, which keeps the table's first although a shortage
 * is known only at the end.
 */
#include "QuestionCheck.h"

#include "LineFit.h"
#include "QuestionColumns.h"
#include "jet/Utf8.h"

#include <algorithm>

namespace quiz::questions {
namespace {

using Severity = Finding::Severity;
using Row = std::vector<jet::Value>;

std::string rowPlace(std::size_t row)
{
    // Rows and questions are shown from 1 but sets from 0: with nine questions to a set, index 11
    // has 11 / 9 = 1 and 11 % 9 = 2, giving "row 12 (set 1, question 3)".
    return "row " + std::to_string(row + 1) + " (set " + std::to_string(row / questionsPerSet) +
           ", question " + std::to_string(row % questionsPerSet + 1) + ")";
}

// A short row reads as NULL rather than past its end.
const jet::Value& cell(const Row& values, std::size_t position)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const jet::Value null;
    return position < values.size() ? values[position] : null;
}

bool isBlank(const jet::Value& v)
{
    // A text of no characters is blank too, as all_of holds for an empty range.
    return v.isNull() || std::ranges::all_of(v.text, [](char c) { return c == ' ' || c == '\t'; });
}

std::string describeLetter(const jet::Value& v)
{
    switch (v.kind) {
    case jet::Value::Kind::Null: return "there is no letter (NULL)";
    case jet::Value::Kind::Text: return "the letter is \"" + v.text + "\"";
    case jet::Value::Kind::Number: return "the letter is the number " + v.text;
    case jet::Value::Kind::Other: break;
    }
    return "the letter is the value " + v.text;
}

// Empty when an answer button can match the letter.
std::string letterFault(const jet::Value& v)
{
    // The text is compared as it stands, without trimming or folding case, and a value that is not
    // text fails whatever its digits or characters are.
    if (v.isText() && std::ranges::find(answerLetters, v.text) != answerLetters.end())
        return {};
    std::string letters;
    for (const std::string_view letter : answerLetters)
        letters += (letters.empty() ? "\"" : ", \"") + std::string(letter) + "\"";
    return describeLetter(v) + ", not exactly one of " + letters + "; no answer to this question can be right";
}

} // namespace

std::string questionTextName(std::size_t column)
{
    return column == 0 ? "the question" : "answer " + std::string(textColumnNames[column]);
}

QuestionChecker::QuestionChecker(const std::vector<jet::Column>& columns)
    : m_columns(locateQuestionColumns(columns))
{
    if (!m_columns.hasLetter)
        fileFault("the table has " + std::to_string(columns.size()) +
                  " columns; the game reads the letter from the sixth");
    // A missing column is reported once here; row() then skips it instead of finding a fault in
    // every row.
    for (std::size_t i = 0; i < textColumnNames.size(); ++i)
        if (!m_columns.texts[i])
            fileFault("no column \"" + std::string(textColumnNames[i]) + "\"; the game shows " +
                      questionTextName(i) + " from it");
}

void QuestionChecker::row(const std::vector<jet::Value>& values)
{
    // Counted before the return below, so that rowCount() covers the whole table and not just the
    // played rows.
    const std::size_t index = m_rowCount++;
    if (index >= rowsPlayed)
        return;
    if (m_columns.hasLetter)
        if (std::string fault = letterFault(cell(values, letterPosition)); !fault.empty())
            add(Severity::Fault, index, letterPosition, std::move(fault));
    for (std::size_t i = 0; i < textColumnNames.size(); ++i)
        if (m_columns.texts[i])
            text(index, i, cell(values, *m_columns.texts[i]));
}

// Callable only on an rvalue, because it moves the list out and leaves the checker spent.
std::vector<Finding> QuestionChecker::findings() &&
{
    // With 30 rows where 36 are needed, the message says that rows 31 to 36 are missing.
    if (m_rowCount < rowsPlayed)
        fileFault("the table has " + std::to_string(m_rowCount) + (m_rowCount == 1 ? " row" : " rows") +
                  "; the game plays sets 0 to 3 and needs " +
                  std::to_string(rowsPlayed) + " (rows " + std::to_string(m_rowCount + 1) + " to " +
                  std::to_string(rowsPlayed) + " are missing)");
    m_fileFindings.insert(m_fileFindings.end(), m_rowFindings.begin(), m_rowFindings.end());
    return std::move(m_fileFindings);
}

void QuestionChecker::text(std::size_t row, std::size_t column, const jet::Value& v)
{
    // A blank text gets this one fault and skips the checks below, while a text with a line break
    // can also be reported as too long.
    if (isBlank(v)) {
        add(Severity::Fault, row, column, questionTextName(column) + " is empty");
        return;
    }
    if (v.text.find_first_of("\r\n") != std::string::npos)
        add(Severity::Warning, row, column,
            questionTextName(column) + " holds a line break; the window shows one line");
    const std::size_t fits = column == 0 ? questionLineLength : answerLineLength;
    // Decoded first, because the limit is in characters: "é" takes two bytes in UTF-8 but one
    // place on the line.
    const std::size_t length = jet::decodeUtf8(v.text).size();
    if (length > fits)
        add(Severity::Warning, row, column,
            questionTextName(column) + " has " + std::to_string(length) + " characters; about " +
                std::to_string(fits) + " fit on the window's line");
}

void QuestionChecker::fileFault(std::string message)
{
    m_fileFindings.push_back({Severity::Fault, {}, std::move(message), std::nullopt, std::nullopt});
}

void QuestionChecker::add(Severity severity, std::size_t row, std::size_t column, std::string message)
{
    m_rowFindings.push_back({severity, rowPlace(row), std::move(message), row, column});
}

CheckReport checkQuestions(const jet::Database& db)
{
    CheckReport report;
    const auto name = findTable(db, questionTableName);
    if (!name) {
        // rowCount stays nullopt here, which tells a missing table from an empty one.
        report.findings.push_back({Severity::Fault, {}, "no table \"" + std::string(questionTableName) +
                                                            "\" (tables: " + tableList(db) + ")",
                                   std::nullopt, std::nullopt});
        return report;
    }
    const jet::Table table = db.table(*name);
    QuestionChecker checker(table.columns());
    auto cursor = table.rows();
    while (const auto row = cursor.next())
        checker.row(*row);
    report.rowCount = checker.rowCount();
    report.findings = std::move(checker).findings();
    return report;
}

} // namespace quiz::questions
