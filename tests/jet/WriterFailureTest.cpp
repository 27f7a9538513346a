/*
 * Checks how writeDatabase fails and how it replaces an existing file. The failure cases pair a
 * table holding one fault with fragments the error must contain, and messageOf turns the expected
 * Error into text for the test to search. Each case is written twice, once into an empty folder
 * and once over an existing file, since either situation could leave different debris. The
 * remaining tests cover a path that cannot be created and a successful replacement, whose result
 * is read back with mdb-reader.
 */
#include "FileBytes.h"
#include "FormatNames.h"
#include "NamedCase.h"
#include "NeedsHostPrograms.h"
#include "ReferenceReaders.h"
#include "TemporaryFolder.h"

#include "jet/Error.h"
#include "jet/writer/Writer.h"

#include <gtest/gtest.h>


namespace quiz::jet::testing {
namespace {

using test::readFile;
using test::TemporaryFolder;
using test::writeFile;
using Text = std::optional<std::string>;

// Only Answer states a width, 1. The others take TextColumn's default, which the TooLong cases
// expect to be 255.
TableContent questions(std::vector<std::vector<Text>> rows)
{
    return {"Questions", {{"Question"}, {"A"}, {"B"}, {"C"}, {"D"}, {"Answer", 1}}, std::move(rows)};
}

// Valid in both Jet 3 and Jet 4, so a case built on it fails only for the value or format the case
// changes.
std::vector<Text> goodRow()
{
    return {"Which?", "a", "b", "c", "d", "A"};
}

// The column is a zero-based index and must be below 6, as it is not checked. rowWith(2, ...)
// changes "B".
std::vector<Text> rowWith(std::size_t column, Text value)
{
    std::vector<Text> row = goodRow();
    row[column] = std::move(value);
    return row;
}

struct FailureCase {
    const char* name;
    Version format;
    TableContent table;
    std::vector<std::string> messageParts;   // each must appear in the error's text
};

using test::PrintTo;

// Catches only Error, so an exception of another type escapes and fails the test by itself. A
// write that succeeds is recorded as a failure and gives an empty string, in which no expected
// fragment is found either.
std::string messageOf(const std::filesystem::path& file, const FailureCase& c)
{
    try {
        writeDatabase(file, c.table, c.format);
    } catch (const Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "writing succeeded";
    return {};
}

class WriterFailureTest : public ::testing::TestWithParam<FailureCase> {};

// An author must be told which row and column to fix (counted as they count them), never get a
// silently altered text; and a failed write must not leave a broken or half-replaced file.
TEST_P(WriterFailureTest, NamesTheFaultAndLeavesTheFileAsItWas)
{
    const FailureCase& c = GetParam();
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "data.dat";

    // First pass: the destination does not exist yet, so even a leftover temporary file makes the
    // folder non-empty.
    const std::string fresh = messageOf(file, c);
    EXPECT_TRUE(folder.fileNames().empty()) << "a failed write left a file behind";
    EXPECT_NE(fresh.find("cannot write " + file.string()), std::string::npos) << fresh;
    for (const std::string& part : c.messageParts)
        EXPECT_NE(fresh.find(part), std::string::npos) << "\"" << part << "\" missing from: " << fresh;

    const std::string old = "the previous file, which must survive";
    writeFile(file, old);
    // Second pass, with a file in place. The text was checked above and is ignored here, but
    // messageOf still fails the test if the write goes through.
    messageOf(file, c);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"data.dat"});
}

std::vector<FailureCase> failureCases()
{
    // The names differ only in case, yet the writer must treat them as the same column.
    TableContent twice{"T", {{"Name"}, {"name"}}, {}};
    TableContent noColumns{"T", {}, {}};
    TableContent wide{"T", {{"X", 256}}, {}};
    TableContent catalogName{"msysobjects", {{"X"}}, {}};
    // One row of ten 255-character texts. Each value fits its column, but together they need 2550
    // bytes in Jet 3, more than its 2048-byte page.
    TableContent manyTexts{"T", {}, {std::vector<Text>(10, std::string(255, 'x'))}};
    for (int i = 0; i < 10; ++i)
        manyTexts.columns.push_back({"C" + std::to_string(i)});
    TableContent russianName{"Вопросы", {{"X"}}, {}};
    // 150 columns stay under the limit of 255, so it is the size of the definition that must be
    // refused, not the count.
    TableContent manyColumns{"Many", {}, {}};
    for (int i = 0; i < 150; ++i)
        manyColumns.columns.push_back({"Column " + std::to_string(i)});

    // Expected rows count from 1: the snowman sits in the third row at index 2, so the message
    // must say row 3 and column "B". Lengths count characters, not bytes: "ÄB" is three bytes of
    // UTF-8 but is refused as two letters.
    return {
        {"SnowmanJet3", Version::Jet3, questions({goodRow(), goodRow(), rowWith(2, "Snow \u2603")}),
         {"row 3", "column \"B\"", "U+2603", "Jet 4"}},
        {"CyrillicJet3", Version::Jet3, questions({rowWith(0, "Кто?")}), {"row 1", "column \"Question\"", "U+041A"}},
        {"TableNameJet3", Version::Jet3, russianName, {"table", "U+0412", "Jet 4"}},
        {"TooLongJet3", Version::Jet3, questions({goodRow(), rowWith(0, std::string(256, 'q'))}),
         {"row 2", "column \"Question\"", "256", "255"}},
        {"TooLongJet4", Version::Jet4, questions({goodRow(), rowWith(0, std::string(256, 'q'))}),
         {"row 2", "column \"Question\"", "256", "255"}},
        {"TwoLettersJet3", Version::Jet3, questions({rowWith(5, "AB")}), {"row 1", "column \"Answer\"", "at most 1"}},
        {"TwoLettersJet4", Version::Jet4, questions({rowWith(5, "ÄB")}), {"row 1", "column \"Answer\"", "at most 1"}},
        // Stored as two UTF-16 units, so it does not fit a one-character column.
        {"EmojiLetterJet4", Version::Jet4, questions({rowWith(5, "😀")}), {"row 1", "column \"Answer\""}},
        {"NotUtf8Jet3", Version::Jet3, questions({rowWith(3, "\xC3(")}), {"row 1", "column \"C\"", "UTF-8"}},
        {"NotUtf8Jet4", Version::Jet4, questions({rowWith(3, "\xC3(")}), {"row 1", "column \"C\"", "UTF-8"}},
        // An overlong "/" and an encoded surrogate would be stored as characters no reader agrees on.
        {"OverlongJet4", Version::Jet4, questions({rowWith(3, "a\xC0\xAF")}), {"row 1", "column \"C\"", "UTF-8"}},
        {"SurrogateJet3", Version::Jet3, questions({rowWith(3, "\xED\xA0\x80")}), {"row 1", "column \"C\"", "UTF-8"}},
        // The version enum names ACE too, which the writer cannot lay out.
        {"AceFormat", Version::Ace, questions({goodRow()}), {"only Jet 3 and Jet 4"}},
        {"ShortRow", Version::Jet3, questions({goodRow(), {"only", "two"}}), {"row 2", "2 values", "6 columns"}},
        {"DuplicateColumn", Version::Jet3, twice, {"\"name\"", "twice"}},
        {"NoColumns", Version::Jet4, noColumns, {"1 to 255 columns"}},
        {"WidthOver255", Version::Jet3, wide, {"\"X\"", "256"}},
        {"CatalogName", Version::Jet3, catalogName, {"system catalog"}},
        {"RowOverAPage", Version::Jet3, manyTexts, {"row 1", "bytes"}},
        {"DefinitionOverAPage", Version::Jet3, manyColumns, {"\"Many\"", "fewer columns"}},
    };
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faults, WriterFailureTest, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A file that cannot be created is reported with its path, not as success.
TEST(WriterFileTest, ReportsAFolderThatDoesNotExist)
{
    TemporaryFolder folder;
    // The parent folder is never created, so the file cannot be opened for writing.
    const std::filesystem::path file = folder / "missing" / "data.dat";
    try {
        writeDatabase(file, questions({goodRow()}));
        FAIL() << "writing succeeded";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

class WriterReplaceTest : public test::NeedsHostPrograms<::testing::TestWithParam<Version>> {};

// Replacing must swap the whole file (no tail of the old one, no temporary left), and the header
// must not make a reader ask for a password.
TEST_P(WriterReplaceTest, ReplacesAnOlderLargerFileCompletely)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "data.dat";
    // The old size is no multiple of either page size and is far above the limit checked below, so
    // overwriting in place without truncating fails both size checks.
    writeFile(file, std::string(3'000'000, 'z'));

    // A plain row, one with NULL in "A" and one with an empty text in "B": the comparison after
    // reading back also proves that the two stay distinct.
    const TableContent table = questions({goodRow(), rowWith(1, Text()), rowWith(2, "")});
    writeDatabase(file, table, GetParam());

    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"data.dat"});
    const std::size_t pageSize = GetParam() == Version::Jet3 ? 2048 : 4096;
    EXPECT_EQ(std::filesystem::file_size(file) % pageSize, 0u);
    EXPECT_LT(std::filesystem::file_size(file), 100'000u);
    EXPECT_EQ(mdbReaderTable(file, "Questions").rows, table.rows);
    const ReferenceHeader header = mdbReaderHeader(file);
    EXPECT_EQ(header.password, std::nullopt);
    // A creation date is expected from the Jet 4 header only; for Jet 3 the reader must report
    // none.
    EXPECT_EQ(header.created.has_value(), GetParam() == Version::Jet4);
}

INSTANTIATE_TEST_SUITE_P(Formats, WriterReplaceTest, ::testing::Values(Version::Jet3, Version::Jet4),
                         [](const auto& info) { return formatName(info.param); });

} // namespace
} // namespace quiz::jet::testing

