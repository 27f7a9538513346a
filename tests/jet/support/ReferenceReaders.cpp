/*
 * Obtains reference readings of a database by running outside programs and parsing what they
 * print. Every call goes through run, which throws std::runtime_error when the tool is absent or
 * fails, so a broken tool is not taken for an empty table. The Node script's output is JSON and
 * passes through parseJson and jsonCell; libmdb's tools print CSV or plain lines, handled by
 * parseCsv and lines. asLibmdbPrints starts no process: it adapts expected rows to what the CSV
 * can express.
 */
#include "ReferenceReaders.h"

#include "HostProgram.h"
#include "Json.h"

#include <stdexcept>

namespace quiz::jet::testing {
namespace {

// These four come from macros set by the build. An empty one means the program was not found,
// which run reports on first use.
const std::string node = QUIZ_NODE_EXECUTABLE;
const std::string dumpScript = QUIZ_DUMP_TABLE_SCRIPT;
const std::string mdbExport = QUIZ_MDB_EXPORT_EXECUTABLE;
const std::string mdbTables = QUIZ_MDB_TABLES_EXECUTABLE;
// Given for both of mdb-export's date options, so the output does not depend on the tool's default
// format.
constexpr const char* dateFormat = "%Y-%m-%d %H:%M:%S";

// The tool name serves only the error messages; the program started is the first entry of argv,
// which must not be empty.
std::string run(const std::string& tool, const std::vector<std::string>& argv)
{
    if (argv.front().empty())
        throw std::runtime_error(tool + " was not found when the build was configured");
    // libmdb's MDB* variables would change what it prints.
    test::ProcessOutput result = test::runHostProgram({.removedPrefixes = {"MDB"}}, argv);
    if (result.exitStatus != 0)
        throw std::runtime_error(tool + " failed (status " + std::to_string(result.exitStatus) +
                                 "): " + result.err);
    // A member of a local is not moved implicitly on return, and this output can be very large.
    return std::move(result.out);
}

// Booleans become "1" and "0", and numbers keep their literal text, so nothing is rounded.
Cell jsonCell(const JsonValue& value)
{
    switch (value.kind) {
    case JsonValue::Kind::Null: return std::nullopt;
    case JsonValue::Kind::Bool: return value.boolean ? "1" : "0";
    case JsonValue::Kind::Number:
    case JsonValue::Kind::String: return value.text;
    default: throw std::runtime_error("dump-table: a cell is not a scalar");
    }
}

// mdb-export's CSV: text-like fields in double quotes (quotes doubled inside, line breaks kept),
// numbers bare, NULL and "" as nothing at all.
std::vector<std::vector<Cell>> parseCsv(const std::string& text)
{
    std::vector<std::vector<Cell>> records;
    std::vector<Cell> record;
    std::string field;
    bool quoted = false;
    // True once the current record has any character. It keeps a last line that lacks a line
    // break, and stops a final line break from adding an extra record.
    bool sawField = false;
    auto endField = [&] {
        // The field "a ""b""" followed by ,,3 and a line break gives three cells: a "b", NULL and
        // 3.
        record.push_back(field.empty() ? Cell() : Cell(field));
        field.clear();
        quoted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Must be tested before the closing quote, otherwise a doubled quote would end the
            // quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field.push_back(c);
            }
            continue;
        }
        sawField = true;
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n') {
            // An empty line still yields a record with one NULL cell, which is how a NULL in a
            // one-column table appears.
            endField();
            records.push_back(std::move(record));
            record.clear();
            sawField = false;
        } else {
            field.push_back(c);
        }
    }
    if (quoted)
        throw std::runtime_error("mdb-export: unterminated quoted field");
    if (sawField) {
        endField();
        records.push_back(std::move(record));
    }
    return records;
}

// Empty lines are dropped, and a last line without a line break is kept.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

} // namespace

ReferenceTable mdbReaderTable(const std::filesystem::path& file, const std::string& table)
{
    const JsonValue doc = parseJson(run("node", {node, dumpScript, test::hostPath(file), table}));
    ReferenceTable result;
    for (const JsonValue& column : doc.at("columns").items)
        result.columns.push_back(column.at("name").text);
    for (const JsonValue& row : doc.at("rows").items) {
        std::vector<Cell>& cells = result.rows.emplace_back();
        for (const JsonValue& cell : row.items)
            cells.push_back(jsonCell(cell));
    }
    return result;
}

std::vector<std::string> mdbReaderTableNames(const std::filesystem::path& file)
{
    const JsonValue doc = parseJson(run("node", {node, dumpScript, "--list", test::hostPath(file)}));
    std::vector<std::string> names;
    for (const JsonValue& name : doc.at("tables").items)
        names.push_back(name.text);
    return names;
}

ReferenceHeader mdbReaderHeader(const std::filesystem::path& file)
{
    const JsonValue doc = parseJson(run("node", {node, dumpScript, "--header", test::hostPath(file)}));
    return {jsonCell(doc.at("password")), jsonCell(doc.at("created"))};
}

ReferenceTable libmdbTable(const std::filesystem::path& file, const std::string& table)
{
    std::vector<std::vector<Cell>> records =
        parseCsv(run("mdb-export", {mdbExport, "-D", dateFormat, "-T", dateFormat, "-b", "hex", test::hostPath(file), table}));
    // A table without rows still prints its header line, so no records at all is an error and not
    // an empty table.
    if (records.empty())
        throw std::runtime_error("mdb-export printed no header for " + table);
    ReferenceTable result;
    for (const Cell& name : records.front())
        result.columns.push_back(name.value_or(""));
    // The first record was the header. The rest are moved, since a table may hold a million rows.
    result.rows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
    return result;
}

std::vector<std::string> libmdbTableNames(const std::filesystem::path& file)
{
    return lines(run("mdb-tables", {mdbTables, "-1", test::hostPath(file)}));
}

// Works on its own copy, so the caller's rows stay as written for comparison with other readers.
Rows asLibmdbPrints(Rows rows)
{
    for (std::vector<Cell>& row : rows) {
        for (Cell& cell : row) {
            if (cell && cell->empty()) {
                cell.reset();
                continue;
            }
            if (!cell)
                continue;
            std::string printed;
            for (std::size_t i = 0; i < cell->size();) {
                // A four-byte UTF-8 sequence is exactly a character past U+FFFF.
                if ((static_cast<unsigned char>((*cell)[i]) & 0xF8) == 0xF0) {
                    printed += "??";
                    i += 4;
                } else {
                    printed += (*cell)[i++];
                }
            }
            *cell = std::move(printed);
        }
    }
    return rows;
}

} // namespace quiz::jet::testing
