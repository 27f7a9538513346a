/*
 * Builds question tables in memory and writes them with jet::writeDatabase. Tables come either
 * from a row count and column names, with generated cells, or from ready rows in the fixed order
 * of questionColumns.
 */
#include "QuestionTables.h"

#include <cctype>

namespace quiz::test {
namespace {

bool isTextColumn(std::string name)
{
    // The name is a copy, so lowering it leaves the caller's column name as it was. The cast
    // matters because tolower is undefined for negative char values.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "question" || name == "a" || name == "b" || name == "c" || name == "d";
}

jet::TableContent emptyTable(const std::vector<std::string>& columns)
{
    jet::TableContent table{"Questions", {}, {}};
    for (const std::string& name : columns)
        table.columns.push_back({name});
    return table;
}

} // namespace

std::string cellText(const std::string& column, int row)
{
    return column + " " + std::to_string(row);
}

std::string cyclingLetter(int row)
{
    // Row 6 gives index 6 % 4 = 2, so "C". A negative row would index outside the string.
    return std::string(1, "ABCD"[row % 4]);
}

std::vector<QuestionRow> numberedQuestions(int count, const std::function<std::optional<std::string>(int)>& letterOf)
{
    std::vector<QuestionRow> rows;
    for (int r = 0; r < count; ++r)
        rows.push_back({cellText("Question", r), cellText("A", r), cellText("B", r), cellText("C", r),
                        cellText("D", r), letterOf(r)});
    return rows;
}

jet::TableContent questionTable(int rowCount, const std::vector<std::string>& columns)
{
    jet::TableContent table = emptyTable(columns);
    for (int row = 0; row < rowCount; ++row) {
        std::vector<std::optional<std::string>> cells;
        // For row 3, a column "a" holds "a 3", keeping the case given, and a column "Letter" holds
        // "D".
        for (const std::string& name : columns)
            cells.emplace_back(isTextColumn(name) ? cellText(name, row) : cyclingLetter(row));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

jet::TableContent questionTable(const std::vector<QuestionRow>& rows)
{
    jet::TableContent table = emptyTable(questionColumns);
    for (const QuestionRow& row : rows)
        table.rows.push_back({row.question, row.a, row.b, row.c, row.d, row.letter});
    return table;
}

void writeQuestionFile(const std::filesystem::path& file, const std::vector<QuestionRow>& rows)
{
    jet::writeDatabase(file, questionTable(rows));
}

} // namespace quiz::test
