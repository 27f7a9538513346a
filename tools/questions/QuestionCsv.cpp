#include "QuestionCsv.h"

#include "CsvReader.h"
#include "DataError.h"
#include "jet/Utf8.h"

#include <algorithm>

namespace quiz::questions {
namespace {

std::string headerText()
{
    std::string out;
    for (const auto name : questionHeader)
        out += (out.empty() ? "" : ",") + std::string(name);
    return out;
}

[[noreturn]] void fail(int line, const std::string& what)
{
    throw DataError("line " + std::to_string(line) + ": " + what);
}

void checkHeader(const std::vector<CsvRecord>& records)
{
    const std::string expected = "the first line must be the header \"" + headerText() + "\"";
    if (records.empty())
        fail(1, expected + "; the file is empty");
    const auto& fields = records.front().fields;
    if (std::ranges::equal(fields, questionHeader))
        return;
    std::string found;
    for (const std::string& field : fields)
        found += (found.empty() ? "" : ",") + field;
    if (found.size() > 60) {   // keep the message short, cut on a character boundary
        std::size_t cut = 60;
        while ((static_cast<unsigned char>(found[cut]) & 0xC0) == 0x80)
            --cut;
        found = found.substr(0, cut) + "...";
    }
    const bool semicolons = fields.size() == 1 && found.find(';') != std::string::npos;
    fail(1, expected + ", not \"" + found + "\"" +
                (semicolons ? "; separate the fields with commas, not semicolons" : ""));
}

void checkFieldCount(const CsvRecord& rec)
{
    if (rec.fields.size() == questionHeader.size())
        return;
    if (rec.fields.size() == 1 && rec.fields[0].empty())
        fail(rec.line, "an empty line; every line after the header holds one question");
    fail(rec.line, std::to_string(rec.fields.size()) + " fields, but a question line has " +
                       std::to_string(questionHeader.size()) + " (" + headerText() + ")");
}

void checkLength(const CsvRecord& rec, std::size_t column)
{
    const std::size_t length = jet::utf16Length(rec.fields[column]);
    if (length > maxTextLength)
        fail(rec.line, "the text in column \"" + std::string(questionHeader[column]) + "\" has " +
                           std::to_string(length) + " characters; a column holds at most " +
                           std::to_string(maxTextLength));
}

} // namespace

std::vector<QuestionRow> readQuestionCsv(std::string_view text)
{
    const std::vector<CsvRecord> records = readCsv(text);
    checkHeader(records);
    std::vector<QuestionRow> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& rec = records[i];
        checkFieldCount(rec);
        for (std::size_t column = 0; column < rec.fields.size(); ++column)
            checkLength(rec, column);
        QuestionRow row{rec.line, {}, std::nullopt};
        std::copy_n(rec.fields.begin(), row.texts.size(), row.texts.begin());
        if (!rec.fields[5].empty())
            row.letter = rec.fields[5];
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace quiz::questions
