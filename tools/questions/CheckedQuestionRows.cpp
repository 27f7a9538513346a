/*
 * Passes question rows from a source to a writer one at a time and has them checked on the way.
 * next() pulls a row, notes its line, gives its values to the checker and returns the cells; when
 * the source runs dry it collects the checker's findings. Only then do findings() and faultCount()
 * have anything to report, and the noted lines turn row numbers back into places in the source.
 */
#include "CheckedQuestionRows.h"

#include "QuestionFile.h"

#include <algorithm>
#include <utility>

namespace quiz::questions {
namespace {

std::vector<jet::Column> builtColumns()
{
    std::vector<jet::Column> columns;
    for (const auto name : questionColumnNames)
        columns.push_back({std::string(name), jet::ColumnType::Text, static_cast<int>(columns.size())});
    return columns;
}

std::vector<jet::Value> valuesOf(const QuestionRow& row)
{
    std::vector<jet::Value> values;
    for (const std::string& text : row.texts)
        values.push_back(jet::Value::ofText(text));
    values.push_back(row.letter ? jet::Value::ofText(*row.letter) : jet::Value::null());
    return values;
}

} // namespace

CheckedQuestionRows::CheckedQuestionRows(QuestionRowSource& source) : m_source(source), m_checker(builtColumns()) {}

const jet::TextRow* CheckedQuestionRows::next()
{
    std::optional<QuestionRow> row = m_source.next();
    if (!row) {
        // Taken from the checker once, so another call after the end keeps the first result.
        if (!m_findings)
            m_findings = std::move(m_checker).findings();
        return nullptr;
    }
    m_lastLine = row->line;
    // The count does not include this row yet, so with 36 played rows m_lines ends up with 37
    // entries.
    if (m_checker.rowCount() <= rowsPlayed)
        m_lines.push_back(row->line);
    // The checker has to see the row before its texts are moved into m_cells below.
    if (m_checker.rowCount() < rowsPlayed)
        m_checker.row(valuesOf(*row));
    else
        m_checker.row({});   // past the played rows only the count matters
    m_cells.assign(std::make_move_iterator(row->texts.begin()), std::make_move_iterator(row->texts.end()));
    m_cells.push_back(std::move(row->letter));
    return &m_cells;
}

std::string CheckedQuestionRows::placeOf(std::size_t row) const
{
    return m_source.place(row < m_lines.size() ? m_lines[row] : m_lastLine);
}

std::vector<std::string> CheckedQuestionRows::findings(bool faultsAsWarnings) const
{
    std::vector<std::string> out;
    // Until next() has returned nullptr, an empty list says nothing about the rows.
    if (!m_findings)
        return out;
    for (const Finding& f : *m_findings) {
        const bool fault = f.severity == Finding::Severity::Fault;
        const std::string column = f.column ? columnName(*f.column) : "";
        out.push_back(m_source.place(f.row ? m_lines[*f.row] : 0) +
                      (fault && !faultsAsWarnings ? " fault: " : " warning: ") +
                      (column.empty() || f.message.starts_with(column) ? "" : column + ": ") + f.message);
    }
    const std::size_t count = m_checker.rowCount();
    // With 40 rows of which 36 are played, this names rows 37 to 40, at the line of row 37.
    if (count > rowsPlayed)
        out.push_back(m_source.place(m_lines[rowsPlayed]) + " warning: rows " + std::to_string(rowsPlayed + 1) +
                      " to " + std::to_string(count) + " are never played; the game plays sets 0 to 3, rows 1 to " +
                      std::to_string(rowsPlayed));
    return out;
}

std::size_t CheckedQuestionRows::faultCount() const
{
    if (!m_findings)
        return 0;
    return static_cast<std::size_t>(std::ranges::count(*m_findings, Finding::Severity::Fault, &Finding::severity));
}

} // namespace quiz::questions
