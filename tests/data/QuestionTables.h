#pragma once

#include "jet/Writer.h"

#include <cctype>
#include <string>
#include <vector>

namespace quiz::test {

inline const std::vector<std::string> QuestionColumns = {"Question", "A", "B", "C", "D", "Answer"};

// The texts of row `row` in a table written by questionTable: "Question 7", "A 7", ... "D 7".
inline std::string cellText(const std::string& column, int row)
{
    return column + " " + std::to_string(row);
}

inline std::string letterOf(int row)
{
    return std::string(1, "ABCD"[row % 4]);
}

inline bool isBoundName(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "question" || name == "a" || name == "b" || name == "c" || name == "d";
}

// A table "Questions" of `rowCount` rows. Columns named Question or A to D (in any case) hold cellText; any
// other column holds the row's letter, so a moved or renamed letter column is easy to lay out.
inline jet::TableContent questionTable(int rowCount, const std::vector<std::string>& columns = QuestionColumns)
{
    jet::TableContent table{"Questions", {}, {}};
    for (const std::string& name : columns)
        table.columns.push_back({name, 255});
    for (int row = 0; row < rowCount; ++row) {
        std::vector<std::optional<std::string>> cells;
        for (const std::string& name : columns) {
            const bool bound = isBoundName(name);
            cells.emplace_back(bound ? cellText(name, row) : letterOf(row));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace quiz::test
