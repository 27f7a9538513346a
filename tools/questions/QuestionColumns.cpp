#include "QuestionColumns.h"

#include <algorithm>

namespace quiz::questions {

QuestionColumns locateQuestionColumns(const std::vector<jet::Column>& columns)
{
    QuestionColumns found;
    for (std::size_t i = 0; i < textColumnNames.size(); ++i) {
        const auto it = std::ranges::find_if(
            columns, [&](const jet::Column& c) { return sameName(c.name, textColumnNames[i]); });
        if (it != columns.end())
            found.texts[i] = static_cast<std::size_t>(it - columns.begin());
    }
    found.hasLetter = columns.size() > letterPosition;
    return found;
}

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string> findTable(const jet::Database& db, std::string_view name)
{
    for (std::string& table : db.tableNames())
        if (sameName(table, name))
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
