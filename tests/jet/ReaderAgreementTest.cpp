#include "AccessSamples.h"
#include "NeedsHostPrograms.h"
#include "ReferenceReaders.h"
#include "SampleFiles.h"

#include "jet/Error.h"
#include "jet/Layout.h"
#include "jet/Rc4.h"
#include "jet/reader/Reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace quiz::jet::testing {
namespace {

struct SampleTable {
    const char* file;
    const char* table;
    // Both reference readers return rows moved to overflow pages where the copies lie, not where
    // the rows stand; for such tables only the set of rows is compared.
    bool holdsMovedRows = false;
};

void PrintTo(const SampleTable& sample, std::ostream* out)
{
    *out << sample.file << " / " << sample.table;
}

const SampleTable sampleTables[] = {
    {"nwind.mdb", "Categories"},
    {"nwind.mdb", "Customers"},
    {"nwind.mdb", "Employees"},
    {"nwind.mdb", "Order Details"},
    {"nwind.mdb", "Orders"},
    {"nwind.mdb", "Products"},
    {"nwind.mdb", "Shippers"},
    {"nwind.mdb", "Suppliers"},
    {"nwind.mdb", "Umsätze"},
    {"DateTestDatabase.mdb", "DateTest"},
    {"ASampleDatabase.accdb", "Asset Items"},
    {"testV1997.mdb", "Table1"},
    {"testV1997.mdb", "Table2"},
    {"testV1997.mdb", "Table3"},
    {"testV1997.mdb", "Table4"},
    {"delTestV1997.mdb", "Table"},
    {"delTestV2000.mdb", "Table"},
    {"overflowTestV1997.mdb", "Table1"},
    {"overflowTestV2000.mdb", "Table1", true},
};

struct OurTable {
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;
};

OurTable readOurs(const std::filesystem::path& file, const std::string& name)
{
    const Table table = Database::open(file).table(name);
    OurTable result{table.columns(), {}};
    RowCursor rows = table.rows();
    while (auto row = rows.next())
        result.rows.push_back(std::move(*row));
    return result;
}

std::vector<std::string> columnNames(const std::vector<Column>& columns)
{
    std::vector<std::string> names;
    for (const Column& column : columns)
        names.push_back(column.name);
    return names;
}

// "YYYY-MM-DD HH:MM:SS" with the year in any width, as six numbers; nullopt if not a date.
std::optional<std::array<int, 6>> dateFields(const std::string& text)
{
    std::array<int, 6> f{};
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &tail) != 6)
        return std::nullopt;
    return f;
}

enum class Reference { MdbReader, Libmdb };

// Whether our value says what the reference printed: text as text, numbers by value, dates field
// by field, other types by being NULL or not.
bool sameCell(ColumnType type, const Value& ours, const Cell& theirs, Reference reference)
{
    if (ours.isNull() || !theirs)
        return ours.isNull() == !theirs;
    switch (ours.kind) {
    case Value::Kind::Text:
        return ours.text == *theirs;
    case Value::Kind::Other:
        return true;
    case Value::Kind::Number:
        break;
    case Value::Kind::Null:
        return false;
    }
    if (type == ColumnType::DateTime) {
        const auto mine = dateFields(ours.text);
        const auto other = dateFields(*theirs);
        // libmdb prints every date it cannot convert (before 1900, after 2700) with day 0.
        if (reference == Reference::Libmdb && other && (*other)[2] == 0)
            return true;
        return mine && other && *mine == *other;
    }
    char* end = nullptr;
    const double number = std::strtod(theirs->c_str(), &end);
    if (end == theirs->c_str() || *end != '\0')
        return false;
    const double tolerance = type == ColumnType::Single ? 1e-6 : 1e-12;
    return std::fabs(number - ours.number) <= tolerance * std::max(1.0, std::fabs(number));
}

bool sameRow(const OurTable& ours, std::size_t row, const std::vector<Cell>& theirs, Reference reference)
{
    const auto& values = ours.rows[row];
    if (values.size() != theirs.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!sameCell(ours.columns[i].type, values[i], theirs[i], reference))
            return false;
    return true;
}

std::string describe(const std::vector<Value>& row)
{
    std::string text;
    for (const Value& value : row)
        text += (value.isNull() ? std::string("NULL") : "'" + value.text + "'") + " ";
    return text;
}

std::string describe(const std::vector<Cell>& row)
{
    std::string text;
    for (const Cell& cell : row)
        text += (cell ? "'" + *cell + "'" : std::string("NULL")) + " ";
    return text;
}

void expectSameRows(const OurTable& ours, const Rows& theirs, bool inOrder, Reference reference)
{
    ASSERT_EQ(ours.rows.size(), theirs.size());
    if (inOrder) {
        for (std::size_t i = 0; i < theirs.size(); ++i)
            EXPECT_TRUE(sameRow(ours, i, theirs[i], reference))
                << "row " << i << "\n ours:   " << describe(ours.rows[i]) << "\n theirs: " << describe(theirs[i]);
        return;
    }
    std::vector<bool> matched(theirs.size(), false);
    for (std::size_t i = 0; i < ours.rows.size(); ++i) {
        std::size_t j = 0;
        while (j < theirs.size() && (matched[j] || !sameRow(ours, i, theirs[j], reference)))
            ++j;
        EXPECT_LT(j, theirs.size()) << "no reference row matches row " << i << ": " << describe(ours.rows[i]);
        if (j < theirs.size())
            matched[j] = true;
    }
}

// Tests on the real Access files that ask the reference readers too.
template <typename Param>
using SampleAgainstReferenceTest =
    test::NeedsHostPrograms<test::AccessSampleTest<::testing::TestWithParam<Param>>>;

class ReaderAgreementTest : public SampleAgainstReferenceTest<SampleTable> {};

// Guards against misread values (offsets, jumps, text encodings, numbers, dates) and lost or ghost
// rows on files written by Access itself; mdb-reader also tells NULL from "".
TEST_P(ReaderAgreementTest, SameRowsAsMdbReader)
{
    const auto file = sampleCopy(GetParam().file);
    const OurTable ours = readOurs(file, GetParam().table);
    const ReferenceTable theirs = mdbReaderTable(file, GetParam().table);
    EXPECT_EQ(columnNames(ours.columns), theirs.columns);
    expectSameRows(ours, theirs.rows, !GetParam().holdsMovedRows, Reference::MdbReader);
}

// The same check against a second, independent reader.
TEST_P(ReaderAgreementTest, SameRowsAsMdbExport)
{
    const auto file = sampleCopy(GetParam().file);
    OurTable ours = readOurs(file, GetParam().table);
    for (auto& row : ours.rows)
        for (Value& value : row)
            if (value.isText() && value.text.empty())
                value = Value::null();
    const ReferenceTable theirs = libmdbTable(file, GetParam().table);
    EXPECT_EQ(columnNames(ours.columns), theirs.columns);
    expectSameRows(ours, theirs.rows, !GetParam().holdsMovedRows, Reference::Libmdb);
}

INSTANTIATE_TEST_SUITE_P(AccessFiles, ReaderAgreementTest, ::testing::ValuesIn(sampleTables));

class SampleFileTest : public SampleAgainstReferenceTest<const char*> {};

// A table lost or invented by the catalog walk (overflow copies of catalog rows, system tables).
TEST_P(SampleFileTest, ListsTheSameUserTablesAsBothReferences)
{
    const auto file = sampleCopy(GetParam());
    const auto ours = Database::open(file).tableNames();
    const std::set<std::string> names(ours.begin(), ours.end());
    EXPECT_EQ(names.size(), ours.size());
    const auto mdbReader = mdbReaderTableNames(file);
    const auto libmdb = libmdbTableNames(file);
    EXPECT_EQ(names, std::set<std::string>(mdbReader.begin(), mdbReader.end()));
    EXPECT_EQ(names, std::set<std::string>(libmdb.begin(), libmdb.end()));
}

INSTANTIATE_TEST_SUITE_P(AccessFiles, SampleFileTest,
                         ::testing::Values("nwind.mdb", "DateTestDatabase.mdb", "ASampleDatabase.accdb",
                                           "testV1997.mdb", "delTestV1997.mdb", "delTestV2000.mdb",
                                           "overflowTestV1997.mdb", "overflowTestV2000.mdb"));

class ReaderSampleTest : public test::AccessSampleTest<> {};

// Scanning pages stamped with the table's id instead of following its usage map gives 2,879 rows.
TEST_F(ReaderSampleTest, UmsaetzeHasItsRealRowCount)
{
    const Table table = Database::open(sampleCopy("nwind.mdb")).table("Umsätze");
    RowCursor rows = table.rows();
    std::size_t count = 0;
    while (rows.next())
        ++count;
    EXPECT_EQ(count, 830u);
}

// A row moved to an overflow page keeps its place: the file's own values name the insertion order.
TEST_F(ReaderSampleTest, MovedRowsStayInTheirPlace)
{
    const Table table = Database::open(sampleCopy("overflowTestV2000.mdb")).table("Table1");
    RowCursor rows = table.rows();
    std::vector<std::string> order;
    while (auto row = rows.next()) {
        const Value& named = (*row)[0].isText() ? (*row)[0] : (*row)[1];
        order.push_back(named.text.substr(0, 4));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"row1", "row2", "row3", "row4", "row5", "row6", "row7"}));
}

// A copy of `sample` whose pages are masked with a database key, as Jet does for encoded files:
// page n (all but the header) with RC4 keyed by the key XOR n.
std::filesystem::path maskedCopy(const SampleTable& sample, std::uint32_t key)
{
    std::vector<std::uint8_t> bytes = readBytes(sampleCopy(sample.file));
    const Layout& layout = bytes.at(Layout::versionOffset) == 0 ? jet3Layout : jet4Layout;
    const std::span header(bytes.data() + Layout::headerMaskOffset, layout.headerMaskLength);
    rc4Apply(headerMaskKey, header);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(Layout::databaseKeyOffset + i) = static_cast<std::uint8_t>(key >> (8 * i));
    rc4Apply(headerMaskKey, header);
    for (std::uint32_t page = 1; page < bytes.size() / layout.pageSize; ++page) {
        const std::uint32_t pageKey = key ^ page;
        const std::uint8_t keyBytes[] = {static_cast<std::uint8_t>(pageKey), static_cast<std::uint8_t>(pageKey >> 8),
                                         static_cast<std::uint8_t>(pageKey >> 16), static_cast<std::uint8_t>(pageKey >> 24)};
        rc4Apply(keyBytes, std::span(bytes.data() + std::size_t{page} * layout.pageSize, layout.pageSize));
    }
    const auto path = scratchPath(std::string("masked-") + sample.file);
    writeBytes(path, bytes);
    return path;
}

class MaskedPagesTest : public SampleAgainstReferenceTest<SampleTable> {};

// A reader that ignores the database key reads noise from every page of an encoded file.
TEST_P(MaskedPagesTest, ReadLikeThePlainFile)
{
    const auto masked = maskedCopy(GetParam(), 0x5A17C0DE);
    const OurTable ours = readOurs(masked, GetParam().table);
    EXPECT_EQ(ours.rows, readOurs(sampleCopy(GetParam().file), GetParam().table).rows);
    expectSameRows(ours, mdbReaderTable(masked, GetParam().table).rows, true, Reference::MdbReader);
}

INSTANTIATE_TEST_SUITE_P(AccessFiles, MaskedPagesTest,
                         ::testing::Values(SampleTable{"testV1997.mdb", "Table1"},
                                           SampleTable{"DateTestDatabase.mdb", "DateTest"}));

struct LookupCase {
    const char* asked;
    const char* found;
};

class TableLookupTest : public test::AccessSampleTest<::testing::TestWithParam<LookupCase>> {};

// Jet finds tables whatever the case of the name, accented letters included.
TEST_P(TableLookupTest, IgnoresCase)
{
    EXPECT_EQ(Database::open(sampleCopy("nwind.mdb")).table(GetParam().asked).name(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Names, TableLookupTest,
                         ::testing::Values(LookupCase{"order details", "Order Details"},
                                           LookupCase{"UMSÄTZE", "Umsätze"},
                                           LookupCase{"umsätze", "Umsätze"},
                                           LookupCase{"msysobjects", "MSysObjects"}));

// A missing table must be an error naming the file and the table, not an empty table.
TEST_F(ReaderSampleTest, MissingTableIsNamed)
{
    const auto file = sampleCopy("nwind.mdb");
    const Database database = Database::open(file);
    EXPECT_THAT([&] { database.table("Questions"); },
                ::testing::ThrowsMessage<Error>(::testing::HasSubstr("'" + file.string() + "' has no table 'Questions'")));
    EXPECT_THAT([&] { database.table("Umsätz"); }, ::testing::Throws<Error>());
}

// The version decides every offset; ACE files must read with the Jet 4 layout.
TEST_F(ReaderSampleTest, ReportsTheFileVersion)
{
    EXPECT_EQ(Database::open(sampleCopy("nwind.mdb")).version(), Version::Jet3);
    EXPECT_EQ(Database::open(sampleCopy("DateTestDatabase.mdb")).version(), Version::Jet4);
    EXPECT_EQ(Database::open(sampleCopy("ASampleDatabase.accdb")).version(), Version::Ace);
}

} // namespace
} // namespace quiz::jet::testing
