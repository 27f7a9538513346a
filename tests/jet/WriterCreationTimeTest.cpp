#include "FileBytes.h"
#include "FormatNames.h"
#include "NeedsHostPrograms.h"
#include "ReferenceReaders.h"
#include "TemporaryFolder.h"
#include "TimeZone.h"

#include "jet/writer/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quiz::jet::testing {
namespace {

using test::readFile;
using test::TemporaryFolder;
using test::TimeZone;

// 2026-12-18 21:03:48 UTC.
constexpr std::int64_t fixedTime = 1'797'627'828;
const std::string fixedDate = "2026-12-18 21:03:48";

std::size_t columnIndex(const ReferenceTable& table, const std::string& name)
{
    const auto found = std::ranges::find(table.columns, name);
    EXPECT_NE(found, table.columns.end()) << "no column " << name;
    return static_cast<std::size_t>(found - table.columns.begin());
}

class WriterCreationTimeTest : public test::NeedsHostPrograms<::testing::TestWithParam<Version>> {};

// Guards against a fixed creation time being shifted by the time zone, or left out of a place the
// file stores a date in, either of which keeps two builds of one commit from giving the same bytes.
TEST_P(WriterCreationTimeTest, FixedTimeIsStoredAsGivenWhateverTheTimeZone)
{
    TemporaryFolder folder;
    const TableContent table{"Questions", {{"Question"}, {"Answer", 1}}, {{"Which?", "A"}}};
    {
        const TimeZone utc("UTC");
        writeDatabase(folder / "a.dat", table, GetParam(), fixedTime);
    }
    {
        const TimeZone farEast("Pacific/Kiritimati");
        writeDatabase(folder / "b.dat", table, GetParam(), fixedTime);
    }

    EXPECT_EQ(readFile(folder / "a.dat"), readFile(folder / "b.dat"));
    const ReferenceTable catalog = mdbReaderTable(folder / "a.dat", "MSysObjects");
    const std::size_t created = columnIndex(catalog, "DateCreate");
    const std::size_t updated = columnIndex(catalog, "DateUpdate");
    ASSERT_FALSE(catalog.rows.empty());
    for (const auto& row : catalog.rows) {
        EXPECT_EQ(row.at(created), fixedDate);
        EXPECT_EQ(row.at(updated), fixedDate);
    }
    if (GetParam() == Version::Jet4)
        EXPECT_EQ(mdbReaderHeader(folder / "a.dat").created, fixedDate);
}

INSTANTIATE_TEST_SUITE_P(Formats, WriterCreationTimeTest, ::testing::Values(Version::Jet3, Version::Jet4),
                         [](const auto& info) { return formatName(info.param); });

} // namespace
} // namespace quiz::jet::testing
