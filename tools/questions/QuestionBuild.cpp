#include "QuestionBuild.h"

#include "DataError.h"
#include "QuestionColumns.h"
#include "jet/Cp1252.h"
#include "jet/Utf8.h"

namespace quiz::questions {
namespace {

void checkJet3(const QuestionRow& row, std::size_t column, const std::string& text)
{
    if (const auto cp = jet::firstOutsideCp1252(text)) {
        std::string one;
        jet::appendUtf8(one, *cp);
        throw DataError("line " + std::to_string(row.line) + ": the text in column \"" +
                        std::string(questionHeader[column]) + "\" holds \"" + one + "\" (" +
                        jet::codePointName(*cp) + "), which Jet 3 cannot store; build with --format jet4");
    }
}

} // namespace

jet::TableContent questionTable(const std::vector<QuestionRow>& rows, jet::Version format)
{
    jet::TableContent table;
    table.name = questionTableName;
    for (const auto name : questionHeader)
        table.columns.push_back({std::string(name), static_cast<int>(maxTextLength)});
    for (const QuestionRow& row : rows) {
        std::vector<std::optional<std::string>> cells(row.texts.begin(), row.texts.end());
        cells.push_back(row.letter);
        if (format == jet::Version::Jet3)
            for (std::size_t column = 0; column < cells.size(); ++column)
                if (cells[column])
                    checkJet3(row, column, *cells[column]);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace quiz::questions
