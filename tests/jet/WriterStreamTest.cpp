#include "FileBytes.h"
#include "NeedsHostPrograms.h"
#include "ReferenceReaders.h"
#include "TemporaryFolder.h"

#include "jet/reader/Reader.h"
#include "jet/writer/Writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quiz::jet::testing {
namespace {

using test::readFile;
using test::TemporaryFolder;
using test::writeFile;

constexpr std::size_t bigRowCount = 1'000'000;

TableShape questionShape()
{
    return {"Questions", {{"Question", 255}, {"A", 255}, {"B", 255}, {"C", 255}, {"D", 255}, {"Answer", 255}}};
}

// Row `i` of the big table: texts that name their row, a NULL letter now and then, a character
// outside ASCII in every seventh question.
TextRow bigRow(std::size_t i)
{
    const std::string n = std::to_string(i);
    return {(i % 7 == 0 ? "Caf\xC3\xA9 number " : "Question number ") + n + "?",
            "A" + n, "B" + n, "C, " + n, "D \"" + n + "\"",
            i % 13 == 0 ? std::nullopt : std::optional<std::string>(std::string(1, "ABCD"[i % 4]))};
}

// A source that makes each row as it is asked for, so the test holds one row at a time too.
RowSource bigRows(std::size_t count)
{
    return [count, next = std::size_t{0}, row = TextRow{}]() mutable -> const TextRow* {
        if (next == count)
            return nullptr;
        row = bigRow(next++);
        return &row;
    };
}

// Rows at the ends, and where pages and usage-map bitmap pages change.
const std::vector<std::size_t> sampleRows = {0, 1, 2, 99, 100, 4095, 4096, 65535, 65536, 262143, 500000, 999998, 999999};

std::vector<Cell> cellsOf(const TextRow& row) { return {row.begin(), row.end()}; }

class BigFileTest : public test::NeedsHostPrograms<::testing::TestWithParam<Version>> {};

// Guards against a streamed file that only our own reader takes, or that loses, repeats or
// reorders rows once the data pages outgrow an inline usage map and the pages written last.
TEST_P(BigFileTest, EveryReaderSeesTheSameMillionRows)
{
    TemporaryFolder dir;
    const auto file = dir / "big.dat";
    writeDatabase(file, questionShape(), bigRows(bigRowCount), GetParam());

    const Table table = Database::open(file).table("Questions");
    auto cursor = table.rows();
    std::size_t count = 0;
    auto sample = sampleRows.begin();
    for (; const auto row = cursor.next(); ++count)
        if (sample != sampleRows.end() && *sample == count) {
            std::vector<Cell> read;
            for (const Value& v : *row)
                read.push_back(v.isNull() ? Cell() : Cell(v.text));
            EXPECT_EQ(read, cellsOf(bigRow(count))) << "our reader, row " << count;
            ++sample;
        }
    EXPECT_EQ(count, bigRowCount);

    for (const bool libmdb : {false, true}) {   // one at a time: each holds a million rows
        const char* name = libmdb ? "libmdb" : "mdb-reader";
        const ReferenceTable reference = libmdb ? libmdbTable(file, "Questions") : mdbReaderTable(file, "Questions");
        ASSERT_EQ(reference.rows.size(), bigRowCount) << name;
        for (const std::size_t i : sampleRows) {
            const Rows expected = {cellsOf(bigRow(i))};
            EXPECT_EQ(Rows{reference.rows[i]}, libmdb ? asLibmdbPrints(expected) : expected) << name << ", row " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, BigFileTest, ::testing::Values(Version::Jet3, Version::Jet4),
                         [](const ::testing::TestParamInfo<Version>& info) {
                             return info.param == Version::Jet3 ? "Jet3" : "Jet4";
                         });

struct StoppedOnPurpose : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Guards against a source's failure half-way (a bad CSV line, faults found at the end) leaving a
// half-written file, a temporary file, or reaching the caller reworded as a write failure.
TEST(StreamedWrite, SourceFailureLeavesTheOldFileAndIsThrownOn)
{
    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{5000}}) {
        TemporaryFolder dir;
        writeFile(dir / "data.dat", "old");
        RowSource rows = [stopAt, source = bigRows(bigRowCount), given = std::size_t{0}]() mutable -> const TextRow* {
            if (given++ == stopAt)
                throw StoppedOnPurpose("stopped at row " + std::to_string(stopAt));
            return source();
        };

        EXPECT_THROW(writeDatabase(dir / "data.dat", questionShape(), rows, Version::Jet4), StoppedOnPurpose)
            << stopAt;

        EXPECT_EQ(readFile(dir / "data.dat"), "old") << stopAt;
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"data.dat"}) << stopAt;
    }
}

} // namespace
} // namespace quiz::jet::testing
