/*
 * Writes tables of many shapes with writeDatabase and checks the files from outside the writer.
 * One test reads each file back through mdb-reader, libmdb and the project's own reader and
 * compares names, columns and rows with what was written. The other decodes the page usage map on
 * page 1 straight from the bytes, without using a reader. Both run over the same list of cases,
 * whose tables come from the generator functions at the top.
 */
#include "FileBytes.h"
#include "NamedCase.h"
#include "NeedsHostPrograms.h"
#include "ReferenceReaders.h"
#include "TemporaryFolder.h"

#include "jet/Layout.h"
#include "jet/reader/Reader.h"
#include "jet/writer/Writer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quiz::jet::testing {
namespace {

using test::readFile;
using test::TemporaryFolder;
using Text = std::optional<std::string>;

// `count` characters (UTF-8 sequences) taken in turn from `alphabet`, starting at `offset`.
std::string characters(const std::vector<std::string_view>& alphabet, std::size_t count, std::size_t offset = 0)
{
    // The count is in characters, not bytes: 255 times "€" is 765 bytes. The index wraps around,
    // so the alphabet must not be empty unless the count is 0.
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += alphabet[(offset + i) % alphabet.size()];
    return out;
}

// Every character here exists in Windows-1252, so the texts fit Jet 3 as well. The quote and the
// comma also exercise the quoting in mdb-export's CSV.
const std::vector<std::string_view> latin = {"é", "€", "a", "“", "”", "ß", "…", " ", "Z", "ÿ", "\"", ","};

std::vector<TextColumn> gameColumns()
{
    return {{"Question", 255}, {"A", 255}, {"B", 255}, {"C", 255}, {"D", 255}, {"Answer", 1}};
}

// NULLs, empty texts, 255-character texts, quotes, commas and line breaks, in a changing mix.
TableContent gameTable(std::size_t rows)
{
    TableContent table{"Questions", gameColumns(), {}};
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i + 1);
        // The columns use different divisors so that NULL, empty and long values meet in changing
        // combinations. Row index 0 has a 255-character question and a 255-character "C"; index 1
        // has NULL in "A", index 2 an empty text there; index 4 has a NULL answer and index 5 an
        // empty one. Where both answer conditions hold, as at index 49, NULL wins because it is
        // tested first.
        table.rows.push_back({
            i % 10 == 0 ? characters(latin, 255, i) : "Frage Nummer " + n + ": wie heißt …?",
            i % 5 == 1 ? Text() : i % 5 == 2 ? Text("") : Text("Antwort A " + n),
            "Say \"hi\", then\nleave " + n,
            i % 3 == 0 ? std::string(255, 'c') : "C" + n,
            i % 7 == 3 ? Text() : Text("D"),
            i % 9 == 4 ? Text() : i % 11 == 5 ? Text("") : Text(std::string(1, "ABCD"[i % 4])),
        });
    }
    return table;
}

TableContent questions40() { return gameTable(40); }
TableContent questions10000() { return gameTable(10000); }
// No rows, but the full set of columns: the definition must be readable without any data.
TableContent emptyTable() { return gameTable(0); }

// Rows of about a page each: more data pages than an inline usage map can list.
TableContent pageSizedRows()
{
    TableContent table{"Questions", gameColumns(), {}};
    // Five texts of 255 characters take 1275 bytes in Jet 3, so two rows cannot share a 2048-byte
    // page and the table needs at least 2100 data pages. Each column starts one character further
    // into the alphabet than the one before, so swapped or shifted columns show up as differences.
    for (std::size_t i = 0; i < 2100; ++i) {
        std::vector<Text> row;
        for (std::size_t c = 0; c < 5; ++c)
            row.push_back(characters(latin, 255, i + c));
        row.push_back(std::string(1, "ABCD"[i % 4]));
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Another name, fewer columns, the letter column first and a second width-1 column.
TableContent otherShape()
{
    // Index 0 gives "a", NULL, "x" and index 1 gives "b", "Text 1", NULL, so a NULL falls in the
    // middle as well as at the end of a row.
    TableContent table{"Quiz Set 2", {{"Answer", 1}, {"Text", 255}, {"Flag", 1}}, {}};
    for (std::size_t i = 0; i < 30; ++i)
        table.rows.push_back({std::string(1, "abcd"[i % 4]), i % 4 == 0 ? Text() : Text("Text " + std::to_string(i)),
                              i % 2 == 0 ? Text("x") : Text()});
    return table;
}

// Row lengths sweep across the 256-byte steps that Jet 3's one-byte offsets need jump entries for.
TableContent lengthSweep()
{
    TableContent table{"Sweep", {{"A", 255}, {"B", 255}, {"C", 255}}, {}};
    // The text of a row is 255 to 510 characters long with a NULL in "C", and 510 to 765 with "C"
    // filled, so the sweep passes both 256 and 512 one character at a time. The first length is 0,
    // an empty text rather than NULL.
    for (std::size_t a = 0; a <= 255; ++a) {
        table.rows.push_back({std::string(a, 'a'), std::string(255, 'b'), Text()});
        table.rows.push_back({std::string(a, 'a'), std::string(255, 'b'), std::string(255, 'c')});
    }
    return table;
}

// Text outside Windows-1252 (and outside one byte a character), which only Jet 4 can hold.
TableContent nonLatinText()
{
    const std::vector<std::string_view> cyrillic = {"Ж", "ф", "я"};
    // U+FEFF is stored in UTF-16LE as the bytes FF FE, which also open a compressed text in Jet 4,
    // so a text starting with it must not be mistaken for one. "ÿþ" has those two values as
    // characters. The last row fills its column exactly: 127 emoji of two UTF-16 units each plus
    // "!" make 255 units.
    return {"Вопросы", {{"Frage", 255}, {"Buchstabe", 1}},
            {{"Кто написал «Войну и мир»?", "Ж"},
             {"日本の首都はどこですか", "日"},
             {"Emoji 😀 and € and Ā", "Ω"},
             {"ab", "ÿ"},
             {"ÿþ", Text("")},
             {"\uFEFF", "\uFEFF"},
             {"\uFEFFstarts with a byte-order mark", Text()},
             {characters(cyrillic, 255), Text()},
             {characters({"😀"}, 127) + "!", "€"}}};
}

struct ReadBackCase {
    const char* name;
    Version format;
    // A function rather than a table, so the large ones are built only while their test runs, not
    // when the cases are registered.
    TableContent (*make)();
    bool referenceMap;   // the table needs more data pages than an inline usage map lists
};

std::vector<std::string> columnNames(const TableContent& table)
{
    std::vector<std::string> names;
    for (const TextColumn& column : table.columns)
        names.push_back(column.name);
    return names;
}

// A failed ASSERT leaves only this function, so the caller still goes on to the next reader. The
// sizes are compared first because the loop indexes both lists by the expected count.
void expectSameRows(const Rows& actual, const Rows& expected, const std::string& reader)
{
    ASSERT_EQ(actual.size(), expected.size()) << reader << ": row count";
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << reader << ": row " << i + 1 << " differs";
}

// Column names are appended to the caller's vector, which must therefore be empty on entry.
Rows readWithOurReader(const std::filesystem::path& file, const std::string& tableName,
                       std::vector<std::string>& columns)
{
    const Database database = Database::open(file);
    EXPECT_EQ(database.tableNames(), std::vector<std::string>{tableName});
    const Table table = database.table(tableName);
    for (const Column& column : table.columns())
        columns.push_back(column.name);
    Rows rows;
    RowCursor cursor = table.rows();
    while (auto row = cursor.next()) {
        std::vector<Cell>& cells = rows.emplace_back();
        // NULL becomes an empty optional and "" an optional holding an empty string, so a reader
        // or writer that confuses the two is caught.
        for (const Value& value : *row)
            cells.push_back(value.isNull() ? Cell() : Cell(value.text));
    }
    return rows;
}

bool holdsPageOfType(const std::filesystem::path& file, Version format, unsigned char type)
{
    const std::string bytes = readFile(file);
    const std::size_t pageSize = format == Version::Jet3 ? 2048 : 4096;
    // The first byte of a page is its type, so looking at one byte per page is enough.
    for (std::size_t at = 0; at < bytes.size(); at += pageSize)
        if (static_cast<unsigned char>(bytes[at]) == type)
            return true;
    return false;
}

using test::PrintTo;

class WriterReadBackTest : public test::NeedsHostPrograms<::testing::TestWithParam<ReadBackCase>> {};

// Anything our writer gets wrong in the format shows up as a reader disagreeing with what was
// written: lost or reordered rows, NULL turned into "", shifted columns, mangled text.
TEST_P(WriterReadBackTest, EveryReaderSeesExactlyTheRowsWritten)
{
    const ReadBackCase& c = GetParam();
    const TableContent table = c.make();
    TemporaryFolder folder;
    // A space and a non-ASCII letter: the path reaches each reader as one argument, unchanged.
    const std::filesystem::path file = folder / "Quiz Daten ä.mdb";
    writeDatabase(file, table, c.format);
    // Checked in both directions, so a case keeps exercising the kind of map it was chosen for:
    // type 0x05 is a bitmap page, which only a reference map points to.
    EXPECT_EQ(holdsPageOfType(file, c.format, 0x05), c.referenceMap);

    const std::vector<std::string> names = columnNames(table);
    EXPECT_EQ(mdbReaderTableNames(file), std::vector<std::string>{table.name});
    const ReferenceTable viaMdbReader = mdbReaderTable(file, table.name);
    EXPECT_EQ(viaMdbReader.columns, names);
    expectSameRows(viaMdbReader.rows, table.rows, "mdb-reader");

    EXPECT_EQ(libmdbTableNames(file), std::vector<std::string>{table.name});
    const ReferenceTable viaLibmdb = libmdbTable(file, table.name);
    EXPECT_EQ(viaLibmdb.columns, names);
    // The CSV cannot tell NULL from "", and some characters print differently, so the expected
    // rows are converted to what libmdb can show.
    expectSameRows(viaLibmdb.rows, asLibmdbPrints(table.rows), "libmdb");

    std::vector<std::string> ourColumns;
    // This call also fills ourColumns, so the column check has to come after it.
    expectSameRows(readWithOurReader(file, table.name, ourColumns), table.rows, "our reader");
    EXPECT_EQ(ourColumns, names);
    EXPECT_EQ(Database::open(file).version(), c.format == Version::Jet3 ? Version::Jet3 : Version::Jet4);
}

// Little-endian, built from the highest byte down: bytes 01 02 00 00 give 0x0201, which is 513.
// Reading past the end throws, as at() checks the index.
std::uint32_t le32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Page 1's map read independently: for each page number, nullopt when the map does not cover it,
// else whether it is marked free.
std::vector<std::optional<bool>> pageOneMap(const std::string& bytes, const Layout& layout, std::size_t pages)
{
    const std::size_t pageSize = layout.pageSize;
    const std::size_t page1 = pageSize;
    // The map is the first row on page 1. The mask keeps only the offset bits of the four bytes
    // read, and the row is taken to run to the end of the page.
    const std::size_t row = page1 + (le32(bytes, page1 + layout.dataRowOffsets) & rowOffsetMask);
    const std::size_t rowEnd = page1 + pageSize;
    // Extends well past the end of the file so that marks on pages not yet there can be checked
    // too. Entries stay nullopt until a bitmap covers them.
    std::vector<std::optional<bool>> marks(pages + 2 * pageSize * 8);
    // Lowest bit first: bit 10 is bit 2 of the second byte.
    const auto bitAt = [&](std::size_t bitmap, std::size_t bit) {
        return ((static_cast<unsigned char>(bytes.at(bitmap + bit / 8)) >> (bit % 8)) & 1) != 0;
    };
    // Type 0 is an inline map: a type byte, a four-byte first page number, then the bits. A row of
    // 133 bytes would hold 128 bytes of bits and so cover 1024 pages.
    if (bytes.at(row) == 0) {
        const std::uint32_t start = le32(bytes, row + 1);
        for (std::size_t bit = 0; bit < (rowEnd - row - 5) * 8 && start + bit < marks.size(); ++bit)
            marks[start + bit] = bitAt(row + 5, bit);
        return marks;
    }
    // A reference map lists bitmap pages instead, each with a four-byte header before its bits.
    // One covers 16352 pages in Jet 3 and 32736 in Jet 4, so in Jet 3 slot 1 starts at page 16352.
    const std::size_t perPage = (pageSize - 4) * 8;
    for (std::size_t slot = 0; row + 1 + 4 * slot + 4 <= rowEnd; ++slot) {
        const std::uint32_t bitmapPage = le32(bytes, row + 1 + 4 * slot);
        // A zero pointer means there is no bitmap for this range, so its pages stay uncovered
        // rather than marked in use.
        if (bitmapPage == 0)
            continue;
        EXPECT_EQ(bytes.at(bitmapPage * pageSize), 0x05);
        for (std::size_t bit = 0; bit < perPage && slot * perPage + bit < marks.size(); ++bit)
            marks[slot * perPage + bit] = bitAt(bitmapPage * pageSize + 4, bit);
    }
    return marks;
}

// Page 1 tells Jet which pages are free: one of ours marked free would be overwritten by the next
// table Jet adds, and a file past what an inline map covers must still be covered.
TEST_P(WriterReadBackTest, PageOneMarksEveryPageOfTheFileInUse)
{
    const ReadBackCase& c = GetParam();
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "table.mdb";
    writeDatabase(file, c.make(), c.format);
    const std::string bytes = readFile(file);
    const Layout& layout = c.format == Version::Jet3 ? jet3Layout : jet4Layout;
    const std::size_t pages = bytes.size() / layout.pageSize;

    const std::vector<std::optional<bool>> marks = pageOneMap(bytes, layout, pages);
    // A set bit means free. Comparing with an engaged false also fails for a page the map does not
    // cover.
    for (std::size_t page = 0; page < pages; ++page)
        ASSERT_EQ(marks[page], std::optional<bool>(false)) << "page " << page << " of " << pages;
    // Past the end, a page may be uncovered, but one that is covered must be marked free.
    for (std::size_t page = pages; page < marks.size(); ++page) {
        if (marks[page]) {
            ASSERT_TRUE(*marks[page]) << "page " << page << " lies past the end but is marked in use";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WriterReadBackTest,
    ::testing::Values(ReadBackCase{"Questions40Jet3", Version::Jet3, questions40, false},
                      ReadBackCase{"Questions40Jet4", Version::Jet4, questions40, false},
                      ReadBackCase{"Questions10000Jet3", Version::Jet3, questions10000, true},
                      ReadBackCase{"Questions10000Jet4", Version::Jet4, questions10000, true},
                      ReadBackCase{"ReferenceMapJet3", Version::Jet3, pageSizedRows, true},
                      ReadBackCase{"ReferenceMapJet4", Version::Jet4, pageSizedRows, true},
                      ReadBackCase{"EmptyJet3", Version::Jet3, emptyTable, false},
                      ReadBackCase{"EmptyJet4", Version::Jet4, emptyTable, false},
                      ReadBackCase{"OtherShapeJet3", Version::Jet3, otherShape, false},
                      ReadBackCase{"OtherShapeJet4", Version::Jet4, otherShape, false},
                      ReadBackCase{"LengthSweepJet3", Version::Jet3, lengthSweep, false},
                      ReadBackCase{"LengthSweepJet4", Version::Jet4, lengthSweep, false},
                      ReadBackCase{"NonLatinJet4", Version::Jet4, nonLatinText, false}),
    [](const ::testing::TestParamInfo<ReadBackCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::jet::testing
