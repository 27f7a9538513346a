#include "FormatNames.h"
#include "SampleFiles.h"

#include "jet/Error.h"
#include "jet/reader/Reader.h"
#include "jet/writer/Writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quiz::jet::testing {
namespace {

TableContent numberedRows(std::size_t count)
{
    TableContent table{"Questions", {{"Question"}, {"A"}}, {}};
    for (std::size_t i = 0; i < count; ++i)
        table.rows.push_back({"Question " + std::to_string(i), "Answer " + std::to_string(i)});
    return table;
}

class ReaderCursorTest : public ::testing::TestWithParam<Version> {};

// Rows must be read page by page as they are asked for: the first rows of a file whose later
// pages are gone still read, and only going on finds the missing page.
TEST_P(ReaderCursorTest, ReadsOnlyThePagesItIsAskedFor)
{
    const auto path = scratchPath("lazy.mdb");
    writeDatabase(path, numberedRows(10'000), GetParam());
    const std::size_t pageSize = GetParam() == Version::Jet3 ? 2048 : 4096;
    std::filesystem::resize_file(path, 16 * pageSize);

    const Database database = Database::open(path);
    RowCursor rows = database.table("Questions").rows();
    for (int i = 0; i < 36; ++i) {
        const auto row = rows.next();
        ASSERT_TRUE(row);
        EXPECT_EQ((*row)[0].text, "Question " + std::to_string(i));
    }
    EXPECT_THAT([&] { while (rows.next()) {} },
                ::testing::ThrowsMessage<Error>(::testing::HasSubstr("is cut short at page 16")));
}

// The store keeps only its cursor; the cursor must keep the file open after the Database and
// Table it came from are gone.
TEST_P(ReaderCursorTest, CursorOutlivesItsDatabase)
{
    const auto path = scratchPath("outlive.mdb");
    writeDatabase(path, numberedRows(500), GetParam());
    RowCursor rows = Database::open(path).table("questions").rows();
    std::size_t count = 0;
    while (auto row = rows.next())
        EXPECT_EQ((*row)[1].text, "Answer " + std::to_string(count++));
    EXPECT_EQ(count, 500u);
    EXPECT_FALSE(rows.next());
}

INSTANTIATE_TEST_SUITE_P(Formats, ReaderCursorTest, ::testing::Values(Version::Jet3, Version::Jet4),
                         [](const auto& info) { return formatName(info.param); });

} // namespace
} // namespace quiz::jet::testing
