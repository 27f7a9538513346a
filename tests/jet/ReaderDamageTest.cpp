/*
 * Damages copies of real database files and checks that reading them ends in an Error whose text
 * names the fault. For planted faults, locate finds a table's structures in the undamaged copy, a
 * small function overwrites a few bytes of the image in memory, and the result is written to a
 * scratch file that readEverything walks to the end. The cut tests shorten the image instead. The
 * memo tests append a page of linked rows to a file and call readLongValue on it directly, with no
 * table in between.
 */
#include "AccessSamples.h"
#include "NamedCase.h"
#include "SampleFiles.h"

#include "jet/Error.h"
#include "jet/reader/Catalog.h"
#include "jet/reader/DataPage.h"
#include "jet/reader/LongValue.h"
#include "jet/reader/PageFile.h"
#include "jet/reader/Reader.h"
#include "jet/reader/TableDefinition.h"
#include "jet/reader/UsageMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace quiz::jet::testing {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// Opens the file and reads every row of every table, the catalog included.
void readEverything(const std::filesystem::path& path)
{
    const Database database = Database::open(path);
    auto names = database.tableNames();
    names.push_back("MSysObjects");
    for (const auto& name : names) {
        RowCursor rows = database.table(name).rows();
        // Draining the cursor is the point: rows are read as they are asked for, so a fault on a
        // later page shows up only when the loop gets there.
        while (rows.next()) {
        }
    }
}

// Stores the low byte first, so 0x1234 at 10 puts 0x34 at 10 and 0x12 at 11. at() throws
// std::out_of_range on an offset beyond the image, so a misplaced fault stops the test instead of
// writing outside the buffer.
void put16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes.at(at) = static_cast<std::uint8_t>(value);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    // Low half first, to keep the whole value little-endian. A row pointer written as page << 8 |
    // row therefore has its row in the first byte and its page in the next three.
    put16(bytes, at, static_cast<std::uint16_t>(value));
    put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t get16(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// Where one table's structures lie in an undamaged file, found with the reader's own parts.
struct Places {
    Layout layout;
    std::uint32_t definition;   // first TDEF page
    RowAddress usageMap;
    // The first page the table's usage map yields; the row faults below work on row 0 of this
    // page.
    std::uint32_t firstDataPage;

    std::size_t pageStart(std::uint32_t page) const { return std::size_t{page} * layout.pageSize; }
    // Position in the file of the two-byte slot that holds the row's offset within its page. Row 3
    // has its slot 6 bytes after that of row 0.
    std::size_t slotAt(RowAddress row) const { return pageStart(row.page) + layout.dataRowOffsets + 2 * row.row; }
};

// Must be given the undamaged file: it goes through the catalog, the definition and the usage map
// with the same code the tests expect to fail, so on a damaged file it could throw before anything
// is checked.
Places locate(const std::filesystem::path& path, const std::string& table)
{
    auto file = PageFile::open(path);
    const auto entry = Catalog::read(file).find(table);
    if (!entry)
        throw std::runtime_error("no table " + table);
    const TableDefinition definition = readTableDefinition(*file, entry->page, table);
    UsageMap pages(*file, definition.ownedPagesMap, table);
    // The table has to own at least one page, since value() throws when the map yields none.
    return {file->layout(), entry->page, RowAddress::of(definition.ownedPagesMap), pages.next().value()};
}

struct Sample {
    const char* file;
    const char* table;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.file;
}

struct Fault {
    const char* name;
    // Changes the image in place, using positions that were found before any damage was done.
    std::function<void(Bytes&, const Places&)> plant;
    const char* message;   // part of the Error's text; "%p" stands for a page number
};

using test::PrintTo;

// Unlike put16, fill_n does not check its range, so the page must lie wholly inside the image.
void zeroPage(Bytes& bytes, const Places& at, std::uint32_t page)
{
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at.pageStart(page)), at.layout.pageSize, 0);
}

const Fault faults[] = {
    {"ZeroedHeader", [](Bytes& b, const Places& at) { zeroPage(b, at, 0); }, "is not a Jet database"},
    {"ZeroedCatalogDefinition", [](Bytes& b, const Places& at) { zeroPage(b, at, catalogPage); },
     "page 2 is not part of the definition of table 'MSysObjects'"},
    {"ZeroedTableDefinition", [](Bytes& b, const Places& at) { zeroPage(b, at, at.definition); },
     "is not part of the definition of table"},
    {"ZeroedDataPage", [](Bytes& b, const Places& at) { zeroPage(b, at, at.firstDataPage); },
     "is not a data page"},
    {"UsageMapRowOfLengthZero",
     [](Bytes& b, const Places& at) {
         // A row ends where the row before it starts, and row 0 ends at the end of the page.
         // Making the start equal to that end leaves no bytes: if row 0 starts at 1900, writing
         // 1900 into the slot of row 1 gives row 1 length zero.
         const std::size_t slot = at.slotAt(at.usageMap);
         const std::size_t end = at.usageMap.row == 0 ? at.layout.pageSize : get16(b, slot - 2) & rowOffsetMask;
         put16(b, slot, static_cast<std::uint16_t>(end));
     },
     "is empty"},
    {"UsageMapOfUnknownType",
     [](Bytes& b, const Places& at) {
         // The first byte of the map's row is its type. The mask strips the flag bits from the
         // slot, leaving the plain offset within the page.
         b.at(at.pageStart(at.usageMap.page) + (get16(b, at.slotAt(at.usageMap)) & rowOffsetMask)) = 7;
     },
     "has unknown type 7"},
    {"RowOffsetOutsideItsPage",
     [](Bytes& b, const Places& at) { put16(b, at.slotAt({at.firstDataPage, 0}), rowOffsetMask); },
     "lies outside its page"},
    {"RowCountBeyondThePage",
     [](Bytes& b, const Places& at) { put16(b, at.pageStart(at.firstDataPage) + at.layout.dataRowCount, 0xFFFF); },
     "claims 65535 rows"},
    {"RowColumnCountBeyondTheRow",
     [](Bytes& b, const Places& at) {
         const std::size_t row = at.pageStart(at.firstDataPage) + (get16(b, at.slotAt({at.firstDataPage, 0})) & rowOffsetMask);
         // The row begins with its column count, one byte or two depending on the layout. Both
         // bytes are set where there are two, so the claim is 255 or 65535 columns.
         b.at(row) = 0xFF;
         if (at.layout.rowFieldSize == 2)
             b.at(row + 1) = 0xFF;
     },
     "does not fit its own layout"},
    {"PointerToItself",
     [](Bytes& b, const Places& at) {
         const std::size_t slot = at.slotAt({at.firstDataPage, 0});
         // Read before the slot is overwritten, because the row's offset is needed for both
         // writes. The slot keeps that offset but gains the pointer flag, and the row's first four
         // bytes become a pointer to row 0 of the same page: for page 20 that is 20 << 8, or
         // 0x1400. Following it leads back to the same slot until the reader gives up.
         const std::uint16_t entry = get16(b, slot);
         put16(b, slot, static_cast<std::uint16_t>((entry & rowOffsetMask) | rowPointerFlag));
         put32(b, at.pageStart(at.firstDataPage) + (entry & rowOffsetMask), at.firstDataPage << 8);
     },
     "leads through too many pointers"},
    {"DataPageOfAnotherTable",
     [](Bytes& b, const Places& at) { put32(b, at.pageStart(at.firstDataPage) + Layout::dataOwner, at.definition + 1); },
     "belongs to another table"},
    {"HugeColumnCount",
     [](Bytes& b, const Places& at) { put16(b, at.pageStart(at.definition) + at.layout.tdefColumnCount, 0xFFFF); },
     "claims 65535 columns"},
    {"HugeIndexCount",
     [](Bytes& b, const Places& at) { put32(b, at.pageStart(at.definition) + at.layout.tdefRealIndexes, 0xFFFFFFFF); },
     "more than it holds"},
    {"DefinitionChainLoops",
     [](Bytes& b, const Places& at) { put32(b, at.pageStart(at.definition) + Layout::tdefNextPage, at.definition); },
     "loops at page"},
    {"DefinitionChainLeavesTheFile",
     [](Bytes& b, const Places& at) { put32(b, at.pageStart(at.definition) + Layout::tdefNextPage, 0x00FFFFFF); },
     "is cut short at page 16777215"},
    {"UsageMapPointsNowhere",
     [](Bytes& b, const Places& at) { put32(b, at.pageStart(at.definition) + at.layout.tdefOwnedPagesMap, (at.usageMap.page << 8) | 0xFE); },
     "points to missing row 254"},
};

class PlantedFaultTest : public test::AccessSampleTest<::testing::TestWithParam<std::tuple<Fault, Sample>>> {};

// Each kind of damage met in real files must end in a jet::Error that names the file and the
// fault; never a crash, a hang or a wrong answer.
TEST_P(PlantedFaultTest, EndsInDataErrorNamingTheFault)
{
    const auto& [fault, sample] = GetParam();
    const auto pristine = sampleCopy(sample.file);
    Bytes bytes = readBytes(pristine);
    // The places come from the pristine copy, while the damage goes only into the bytes in memory.
    fault.plant(bytes, locate(pristine, sample.table));
    const auto damaged = scratchPath(std::string("damaged-") + sample.file);
    writeBytes(damaged, bytes);
    // The matcher accepts only jet::Error, so another exception type, or no exception at all,
    // fails the test too.
    EXPECT_THAT([&] { readEverything(damaged); },
                ::testing::ThrowsMessage<Error>(::testing::AllOf(HasSubstr("'" + damaged.string() + "'"),
                                                                     HasSubstr(fault.message))));
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFaultTest,
                         ::testing::Combine(::testing::ValuesIn(faults),
                                            ::testing::Values(Sample{"nwind.mdb", "Orders"},
                                                              Sample{"ASampleDatabase.accdb", "Asset Items"})),
                         [](const auto& info) {
                             // The sample is told apart by the first letter of its file name,
                             // giving names such as ZeroedHeader_Jet3. Test names must be unique,
                             // so a further sample needs its own suffix here.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param).file[0] == 'n' ? "_Jet3" : "_Ace");
                         });

struct Cut {
    const char* file;
    std::size_t length;
    const char* message;
};

void PrintTo(const Cut& cut, std::ostream* out)
{
    *out << cut.file << " cut to " << cut.length;
}

class CutFileTest : public test::AccessSampleTest<::testing::TestWithParam<Cut>> {};

// A half-finished copy must say it is cut short, wherever the cut falls (one reader hangs on it):
// inside a page it is seen on opening, at a page boundary when a missing page is needed.
TEST_P(CutFileTest, SaysWhereTheFileEnds)
{
    const auto source = sampleCopy(GetParam().file);
    Bytes bytes = readBytes(source);
    // Lengths have to stay below the size of the sample; a larger one would pad the file with
    // zeros instead of cutting it.
    bytes.resize(GetParam().length);
    const auto cut = scratchPath(std::string("cut-") + GetParam().file);
    writeBytes(cut, bytes);
    EXPECT_THAT([&] { readEverything(cut); },
                ::testing::ThrowsMessage<Error>(HasSubstr(GetParam().message)));
}

// Where the cut falls inside a page and a number is given, it is the length divided by the page
// size: 5000 / 2048 leaves page 2 incomplete, and 540,000 / 4096 leaves page 131. Lengths such as
// 1,501,184 (733 × 2048) and 17 × 4096 end on a page boundary, so the page reported is whichever
// missing one is needed first. With 0 or 19 bytes the file is not even recognised as a database.
INSTANTIATE_TEST_SUITE_P(Lengths, CutFileTest,
                         ::testing::Values(Cut{"nwind.mdb", 0, "is not a Jet database"},
                                           Cut{"nwind.mdb", 19, "is not a Jet database"},
                                           Cut{"nwind.mdb", 100, "is cut short at page 0"},
                                           Cut{"nwind.mdb", 5000, "is cut short at page 2"},
                                           Cut{"nwind.mdb", 300'001, "is cut short at page"},
                                           Cut{"nwind.mdb", 1'501'184, "is cut short at page"},
                                           Cut{"nwind.mdb", 2'900'000, "is cut short at page 1416"},
                                           Cut{"nwind.mdb", 300 * 2048, "is cut short at page"},
                                           Cut{"ASampleDatabase.accdb", 4095, "is cut short at page 0"},
                                           Cut{"ASampleDatabase.accdb", 100'000, "is cut short at page"},
                                           Cut{"ASampleDatabase.accdb", 272'384, "is cut short at page"},
                                           Cut{"ASampleDatabase.accdb", 540'000, "is cut short at page 131"},
                                           Cut{"ASampleDatabase.accdb", 17 * 4096, "is cut short at page"}));

// A database that is no file at all, or not readable, is named as such.
TEST(ReaderOpenTest, MissingFileIsNamed)
{
    const auto path = scratchPath("no-such-file.mdb");
    EXPECT_THAT([&] { Database::open(path); },
                ::testing::ThrowsMessage<Error>(HasSubstr("'" + path.string() + "' cannot be opened")));
}

// Memo values: a page of LVAL rows planted at the end of a real file, read through a hand-made
// memo field that starts at the page's row 0.
constexpr int chainEnd = -1;

struct MemoCase {
    const char* name;
    std::uint32_t header;    // length and flags of the memo field
    // {1, chainEnd} makes row 0 lead to row 1, which ends the chain. A number at or above the
    // count of links names a row that does not exist.
    std::vector<int> links;  // row i links to row links[i] of the same page, or ends the chain
    const char* message;     // nullptr: reads fine, giving `text`
    std::string text = {};
};

class MemoChainTest : public test::AccessSampleTest<::testing::TestWithParam<MemoCase>> {};

// Looping or lying memo chains must end in an error after a bounded walk, not spin or allocate
// without end; a sound chain must still read whole.
TEST_P(MemoChainTest, WalksAChainOnceAndWithinItsLength)
{
    const MemoCase& memo = GetParam();
    const auto path = sampleCopy("delTestV1997.mdb");
    Bytes bytes = readBytes(path);
    const Layout& layout = jet3Layout;
    // The page count before the file grows is also the number of the page about to be appended, as
    // pages count from 0.
    const auto page = static_cast<std::uint32_t>(bytes.size() / layout.pageSize);
    bytes.resize(bytes.size() + layout.pageSize, 0);
    const std::size_t start = std::size_t{page} * layout.pageSize;
    bytes[start] = dataPageType;
    bytes[start + 1] = 1;
    put16(bytes, start + layout.dataRowCount, static_cast<std::uint16_t>(memo.links.size()));
    // Each row holds its link and then the letters "abcd"; rows fill the page from its end down.
    std::size_t rowStart = layout.pageSize;
    for (std::size_t i = 0; i < memo.links.size(); ++i) {
        // Four bytes of link and four letters make 8, so in a 2048-byte page row 0 starts at 2040
        // and row 1 at 2032.
        rowStart -= 8;
        put16(bytes, start + layout.dataRowOffsets + 2 * i, static_cast<std::uint16_t>(rowStart));
        const int to = memo.links[i];
        // A link of 0 ends the chain; otherwise the page number sits above the low byte, which
        // holds the row.
        put32(bytes, start + rowStart, to == chainEnd ? 0 : (page << 8) | static_cast<std::uint32_t>(to));
        std::copy_n("abcd", 4, bytes.begin() + static_cast<std::ptrdiff_t>(start + rowStart + 4));
    }
    // Has to happen before PageFile::open below, so that the opened file includes the new page.
    // Overwriting the copy does not affect the next case, because sampleCopy replaces it each
    // time.
    writeBytes(path, bytes);

    Bytes field(12, 0);
    // The field starts with length and flags, followed by the pointer to row 0 of the planted
    // page; the last four bytes stay zero.
    put32(field, 0, memo.header);
    put32(field, 4, page << 8);
    auto file = PageFile::open(path);
    const auto read = [&] { return readLongValue(*file, ByteView(field), "the memo"); };
    if (memo.message) {
        EXPECT_THAT(read, ::testing::ThrowsMessage<Error>(HasSubstr(memo.message)));
    } else {
        const Bytes data = read();
        // Built from the full range rather than from a C string, so zero bytes in the data count
        // in the comparison.
        EXPECT_EQ(std::string(data.begin(), data.end()), memo.text);
    }
}

// With this flag the value lies in one row that has no link, so all 8 bytes of a planted row are
// data.
constexpr std::uint32_t singleRow = 0x40000000;

// SoundChain takes "abcd" from row 0 and the remaining 3 of its 7 bytes from row 1. The looping
// cases claim 100 bytes, far more than one pass over their rows yields, so the walk comes back to
// a row before the length is met. SingleRow asks for 6 bytes of an unlinked row and gets the four
// zero bytes of its link, then "ab"; asking for 9 exceeds the row's 8.
INSTANTIATE_TEST_SUITE_P(
    Chains, MemoChainTest,
    ::testing::Values(MemoCase{"SoundChain", 7, {1, chainEnd}, nullptr, "abcdabc"},
                      MemoCase{"LoopsToItself", 100, {0}, "loops back to page"},
                      MemoCase{"LoopsThroughTwoRows", 100, {1, 0}, "loops back to page"},
                      MemoCase{"EndsEarly", 100, {chainEnd}, "ends after 4 of its 100 bytes"},
                      MemoCase{"ClaimsMoreThanTheFile", 0x3FFFFFFF, {0}, "more than the file holds"},
                      MemoCase{"LinksToAMissingRow", 100, {5}, "points to missing row 5"},
                      MemoCase{"SingleRowShorterThanClaimed", singleRow | 9, {chainEnd}, "is longer than its row"},
                      MemoCase{"SingleRow", singleRow | 6, {chainEnd}, nullptr, std::string("\0\0\0\0ab", 6)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::jet::testing
