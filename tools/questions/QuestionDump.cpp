/*
 * Writes a table as CSV text, a header line and then a line for each row. dumpQuestions picks the
 * question columns and refuses a table that lacks one before reading a row, while dumpTable takes
 * the columns as they stand. Both build the whole text in memory.
 */
#include "QuestionDump.h"

#include "CsvWriter.h"
#include "DataError.h"
#include "QuestionColumns.h"
#include "QuestionFile.h"

namespace quiz::questions {
namespace {

jet::Table openTable(const jet::Database& db, std::string_view name)
{
    // The lookup comes first so that db.table() gets the name as the file spells it.
    const auto found = findTable(db, name);
    if (!found)
        throw DataError("no table \"" + std::string(name) + "\" (tables: " + tableList(db) + ")");
    return db.table(*found);
}

std::string textOf(const std::vector<jet::Value>& row, std::size_t position)
{
    // A row shorter than the header gives empty fields, which keeps the field count the same on
    // every line.
    return position < row.size() ? row[position].text : std::string();
}

} // namespace

std::string dumpQuestions(const jet::Database& db)
{
    // openTable would throw as well; checking here lets the message point to dump --table.
    if (!findTable(db, questionTableName))
        throw DataError("no table \"" + std::string(questionTableName) + "\" (tables: " + tableList(db) +
                        "); dump --table NAME writes any of them");
    const jet::Table table = openTable(db, questionTableName);
    const QuestionColumns columns = locateQuestionColumns(table.columns());
    for (std::size_t i = 0; i < textColumnNames.size(); ++i)
        if (!columns.texts[i])
            throw DataError("the table \"" + table.name() + "\" has no column \"" +
                            std::string(textColumnNames[i]) + "\"; dump --table shows what it has");
    if (!columns.hasLetter)
        throw DataError("the table \"" + table.name() + "\" has no sixth column for the letter; dump --table "
                        "shows what it has");

    // The header takes the fixed names, so the sixth column comes out as Answer whatever the table
    // calls it.
    std::string out = csvLine({questionColumnNames.begin(), questionColumnNames.end()});
    auto cursor = table.rows();
    while (const auto row = cursor.next()) {
        std::vector<std::string> fields;
        // Each position was checked above, so it holds a value. The letter must follow the texts
        // to match the header.
        for (const auto& position : columns.texts)
            fields.push_back(textOf(*row, *position));
        fields.push_back(textOf(*row, letterPosition));
        out += csvLine(fields);
    }
    return out;
}

std::string dumpTable(const jet::Database& db, std::string_view name)
{
    const jet::Table table = openTable(db, name);
    std::vector<std::string> header;
    for (const jet::Column& column : table.columns())
        header.push_back(column.name);
    std::string out = csvLine(header);
    auto cursor = table.rows();
    while (const auto row = cursor.next()) {
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < header.size(); ++i)
            fields.push_back(textOf(*row, i));
        out += csvLine(fields);
    }
    return out;
}

} // namespace quiz::questions
