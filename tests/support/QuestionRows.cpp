/*
 * Makes numbered question rows and writes them as a database table. Cells are matched to columns
 * by position alone, so the order in writeQuestionFile must be the same in both lists.
 */
#include "QuestionRows.h"

#include "jet/Writer.h"

namespace quiz::test {

std::vector<QuestionRow> numberedQuestions(int count, const std::function<std::optional<std::string>(int)>& letterOf)
{
    std::vector<QuestionRow> rows;
    for (int r = 0; r < count; ++r) {
        const std::string n = std::to_string(r);
        rows.push_back({"Question " + n, "A " + n, "B " + n, "C " + n, "D " + n, letterOf(r)});
    }
    return rows;
}

// Row 5 gives 5 % 4 = 1, so "B". Rows must not be negative.
std::string cyclingLetter(int row) { return std::string(1, char('A' + row % 4)); }

void writeQuestionFile(const std::filesystem::path& file, const std::vector<QuestionRow>& rows)
{
    jet::TableContent table{"Questions", {{"Question"}, {"A"}, {"B"}, {"C"}, {"D"}, {"Answer", 10}}, {}};
    for (const QuestionRow& row : rows)
        table.rows.push_back({row.question, row.a, row.b, row.c, row.d, row.letter});
    jet::writeDatabase(file, table);
}

} // namespace quiz::test
