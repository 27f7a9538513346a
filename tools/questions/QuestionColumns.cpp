/*
 * Finds the question table and its columns, comparing names with jet::sameName. The texts may
 * stand at any position, while the letter goes by position alone, whatever its column is called.
 */
#include "QuestionColumns.h"

#include "jet/reader/Names.h"

#include <algorithm>

namespace quiz::questions {

QuestionColumns locateQuestionColumns(const std::vector<jet::Column>& columns)
{
    QuestionColumns found;
    for (std::size_t i = 0; i < textColumnNames.size(); ++i) {
        // When two columns match, the first one is taken.
        const auto it = std::ranges::find_if(
            columns, [&](const jet::Column& c) { return jet::sameName(c.name, textColumnNames[i]); });
        if (it != columns.end())
            found.texts[i] = static_cast<std::size_t>(it - columns.begin());
    }
    // A position counts from 0, so the table needs one column more than letterPosition.
    found.hasLetter = columns.size() > letterPosition;
    return found;
}

std::optional<std::string> findTable(const jet::Database& db, std::string_view name)
{
    for (std::string& table : db.tableNames())
        if (jet::sameName(table, name))
            return std::move(table);
    return std::nullopt;
}

std::string tableList(const jet::Database& db)
{
    std::string out;
    for (const std::string& table : db.tableNames())
        out += (out.empty() ? "" : ", ") + table;
    return out.empty() ? "none" : out;
}

} // namespace quiz::questions
