#include "QuestionStore.h"

#include "DataError.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "Printers.h"
#include "QuestionTables.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace quiz {
namespace {

namespace fs = std::filesystem;
using test::cellText;
using test::cyclingLetter;
using test::questionTable;
using test::TemporaryFolder;
using testing::HasSubstr;

const auto formats = testing::Values(jet::Version::Jet3, jet::Version::Jet4);

BoundTexts textsOfRow(int row)
{
    return {cellText("Question", row), cellText("A", row), cellText("B", row), cellText("C", row), cellText("D", row)};
}

// The error names the question file, as every other the player may meet after Start.
void expectNoCurrentRecord(const std::function<void()>& operation, const fs::path& file)
{
    try {
        operation();
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(error.what(), "No current record in '" + file.string() + "'.");
    }
}

void expectNoCurrentRow(QuestionStore& store, const fs::path& file)
{
    EXPECT_FALSE(store.hasCurrentRow());
    EXPECT_EQ(store.boundTexts(), BoundTexts{});
    expectNoCurrentRecord([&] { store.storedLetter(); }, file);
    expectNoCurrentRecord([&] { store.MoveNext(); }, file);
    expectNoCurrentRecord([&] { store.Move(0); }, file);
}

// A store over "data.dat" in its own folder, written from `table`.
class StoreFile {
public:
    StoreFile(const jet::TableContent& table, jet::Version format) : m_path(m_folder / "data.dat")
    {
        jet::writeDatabase(m_path, table, format);
        m_store.setDatabaseName(m_path);
        m_store.setRecordSource("Questions");
    }
    QuestionStore& store() { return m_store; }
    const fs::path& path() const { return m_path; }

private:
    TemporaryFolder m_folder;
    fs::path m_path;
    QuestionStore m_store;
};

struct WalkCase {
    const char* name;
    int rows;
    std::int16_t startRow;
    int playable;   // questions of the set that have a row
};

using test::PrintTo;

class GameWalk : public testing::TestWithParam<std::tuple<jet::Version, WalkCase>> {};

// Guards against a cursor that lands on the wrong row of a set, treats leaving the table as an
// error, or goes on reporting a row after it has left the table.
TEST_P(GameWalk, MoveAndMoveNextReachTheSetsRows)
{
    const auto& [format, walk] = GetParam();
    StoreFile file(questionTable(walk.rows), format);
    QuestionStore& store = file.store();
    store.open();
    if (walk.rows == 0) {
        expectNoCurrentRow(store, file.path());
        return;
    }
    EXPECT_EQ(store.boundTexts(), textsOfRow(0));

    store.Move(walk.startRow);
    for (int question = 0; question < walk.playable; ++question) {
        if (question > 0)
            store.MoveNext();
        const int row = walk.startRow + question;
        ASSERT_TRUE(store.hasCurrentRow()) << "question " << question + 1;
        EXPECT_EQ(store.boundTexts(), textsOfRow(row));
        EXPECT_EQ(store.storedLetter(), jet::Value::ofText(cyclingLetter(row)));
    }
    if (walk.playable == 9)
        return;
    if (walk.playable > 0)
        store.MoveNext();   // from the last row: past the end, no error
    expectNoCurrentRow(store, file.path());
}

INSTANTIATE_TEST_SUITE_P(
    Sets, GameWalk,
    testing::Combine(formats, testing::Values(WalkCase{"LastSetEndsOnLastRow", 36, 27, 9},
                                              WalkCase{"FirstSet", 36, 0, 9},
                                              WalkCase{"ShortTableRunsOut", 30, 27, 3},
                                              WalkCase{"OffsetAtRowCount", 36, 36, 0},
                                              WalkCase{"OffsetBeyondRowCount", 36, 63, 0},
                                              WalkCase{"NegativeOffset", 36, -45, 0},
                                              WalkCase{"EmptyTable", 0, 0, 0})),
    [](const auto& info) { return formatName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

class Cursor : public testing::TestWithParam<jet::Version> {};

// Guards against bound labels that miss a move, and against backward moves losing rows that
// were read lazily on the way forward.
TEST_P(Cursor, EveryOpenAndMoveReachesTheLabels)
{
    StoreFile file(questionTable(12), GetParam());
    QuestionStore& store = file.store();
    BoundTexts shown{"not shown yet", "", "", "", ""};
    int notices = 0;
    store.setRowChanged([&] {
        shown = store.boundTexts();
        ++notices;
    });

    store.open();
    EXPECT_EQ(shown, textsOfRow(0));
    const struct {
        std::int32_t move;
        int row;   // -1: no current row
    } steps[] = {{5, 5}, {-3, 2}, {0, 2}, {9, 11}, {-11, 0}, {-1, -1}};
    for (const auto& step : steps) {
        SCOPED_TRACE("Move(" + std::to_string(step.move) + ")");
        store.Move(step.move);
        EXPECT_EQ(shown, step.row < 0 ? BoundTexts{} : textsOfRow(step.row));
    }
    EXPECT_EQ(notices, 1 + static_cast<int>(std::size(steps)));
}

// Guards against an overflow or a wrap when a 32-bit count runs far past either end.
TEST_P(Cursor, ExtremeCountsLeaveTheTableWithoutError)
{
    for (const std::int32_t count : {INT32_MAX, INT32_MIN}) {
        StoreFile file(questionTable(3), GetParam());
        file.store().open();
        file.store().MoveNext();
        file.store().Move(count);
        EXPECT_FALSE(file.store().hasCurrentRow()) << count;
    }
}

INSTANTIATE_TEST_SUITE_P(formats, Cursor, formats, [](const auto& info) { return formatName(info.param); });

struct LayoutCase {
    const char* name;
    std::vector<std::string> columns;
    std::function<void(jet::TableContent&)> edit;
    jet::Value letter;
    BoundTexts texts;
};

class Layout : public testing::TestWithParam<std::tuple<jet::Version, LayoutCase>> {};

// Guards against finding the letter by name instead of position 5, against folding case or null
// into a letter, and against a null text showing as anything but the empty string.
TEST_P(Layout, LetterByPositionTextsByName)
{
    const auto& [format, layout] = GetParam();
    jet::TableContent table = questionTable(2, layout.columns);
    if (layout.edit)
        layout.edit(table);
    StoreFile file(table, format);
    file.store().open();
    EXPECT_EQ(file.store().storedLetter(), layout.letter);
    EXPECT_EQ(file.store().boundTexts(), layout.texts);
}

void setCell(jet::TableContent& table, std::size_t column, std::optional<std::string> value)
{
    table.rows[0][column] = std::move(value);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, Layout,
    testing::Combine(
        formats,
        testing::Values(
            LayoutCase{"LetterColumnFirst", {"Answer", "Question", "A", "B", "C", "D"}, {},
                       jet::Value::ofText("D 0"), textsOfRow(0)},
            LayoutCase{"LetterColumnRenamed", {"Question", "A", "B", "C", "D", "Whatever"}, {},
                       jet::Value::ofText("A"), textsOfRow(0)},
            LayoutCase{"NamesInOtherCase", {"question", "a", "b", "c", "d", "Answer"}, {},
                       jet::Value::ofText("A"), {"question 0", "a 0", "b 0", "c 0", "d 0"}},
            LayoutCase{"NullLetter", test::questionColumns, [](auto& t) { setCell(t, 5, std::nullopt); },
                       jet::Value::null(), textsOfRow(0)},
            LayoutCase{"EmptyLetterIsNotNull", test::questionColumns, [](auto& t) { setCell(t, 5, ""); },
                       jet::Value::ofText(""), textsOfRow(0)},
            LayoutCase{"LowerCaseLetter", test::questionColumns, [](auto& t) { setCell(t, 5, "b"); },
                       jet::Value::ofText("b"), textsOfRow(0)},
            LayoutCase{"NullTextsShowEmpty", test::questionColumns,
                       [](auto& t) { setCell(t, 0, std::nullopt), setCell(t, 4, std::nullopt); },
                       jet::Value::ofText("A"), {"", "A 0", "B 0", "C 0", ""}},
            LayoutCase{"BoundColumnMissing", {"Question", "A", "B", "C", "X", "Answer"}, {},
                       jet::Value::ofText("A"), {"Question 0", "A 0", "B 0", "C 0", ""}})),
    [](const auto& info) { return formatName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

class ShortTable : public testing::TestWithParam<jet::Version> {};

// Guards against reading past the row's values when the table has no sixth column.
TEST_P(ShortTable, FiveColumnsHaveNoLetter)
{
    StoreFile file(questionTable(2, {"Question", "A", "B", "C", "D"}), GetParam());
    file.store().open();
    EXPECT_EQ(file.store().boundTexts(), textsOfRow(0));
    try {
        file.store().storedLetter();
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(error.what(), "The table 'Questions' in '" + file.path().string() + "' has no column at position 5.");
    }
}

INSTANTIATE_TEST_SUITE_P(formats, ShortTable, formats, [](const auto& info) { return formatName(info.param); });

class Damaged : public testing::TestWithParam<jet::Version> {};

// Plays what a game asks of the store; a DataError anywhere is a clean end.
void playThrough(QuestionStore& store)
{
    try {
        store.open();
        store.Move(27);
        for (int question = 0; question < 9; ++question) {
            store.boundTexts();
            store.storedLetter();
            store.MoveNext();
        }
    } catch (const DataError&) {
    }
}

// Guards against an unchecked path in the store turning a damaged file into a crash or a hang
// (run under the sanitizers to see a bad read) instead of a DataError.
TEST_P(Damaged, CutOrOverwrittenFilesEndInDataError)
{
    const TemporaryFolder folder;
    const fs::path whole = folder / "whole.dat";
    jet::writeDatabase(whole, questionTable(36), GetParam());
    const std::string bytes = test::readFile(whole);
    const fs::path path = folder / "data.dat";
    for (std::size_t offset = 0; offset < bytes.size(); offset += 256) {
        std::string overwritten = bytes;
        const std::size_t burst = std::min<std::size_t>(24, bytes.size() - offset);
        overwritten.replace(offset, burst, burst, '\xFF');
        for (const std::string& damaged : {bytes.substr(0, offset), overwritten}) {
            test::writeFile(path, damaged);
            QuestionStore store;
            store.setDatabaseName(path);
            store.setRecordSource("Questions");
            playThrough(store);
        }
    }
}

// Guards against an open or a Move that reads more of the table than the game uses: with a
// late page of rows ruined, the set at the start must still play, and only a move onto that
// page may fail.
TEST_P(Damaged, RuinedLatePageSparesTheEarlyRows)
{
    const TemporaryFolder folder;
    const fs::path path = folder / "data.dat";
    const int rows = 2000;
    jet::writeDatabase(path, questionTable(rows), GetParam());
    std::string bytes = test::readFile(path);
    const std::size_t pageSize = GetParam() == jet::Version::Jet3 ? 2048 : 4096;
    std::string lastQuestion = cellText("Question", rows - 1);
    std::size_t at = bytes.rfind(lastQuestion);
    if (at == std::string::npos) {   // stored as UTF-16
        std::string wide;
        for (const char c : lastQuestion)
            wide += {c, '\0'};
        at = bytes.rfind(wide);
    }
    ASSERT_NE(at, std::string::npos);
    const std::size_t page = at / pageSize * pageSize;
    bytes.replace(page, pageSize, pageSize, '\xFF');
    test::writeFile(path, bytes);

    QuestionStore store;
    store.setDatabaseName(path);
    store.setRecordSource("Questions");
    store.open();
    store.Move(27);
    EXPECT_EQ(store.boundTexts(), textsOfRow(27));
    EXPECT_THROW(store.Move(rows), DataError);
    EXPECT_EQ(store.boundTexts(), textsOfRow(27)) << "a failed move must not move";
}

INSTANTIATE_TEST_SUITE_P(formats, Damaged, formats, [](const auto& info) { return formatName(info.param); });

struct OpenErrorCase {
    const char* name;
    std::function<void(const fs::path&, jet::Version)> make;   // writes "data.dat", or not
    std::function<std::string(const fs::path&)> message;        // a part of the expected message
};

class OpenError : public testing::TestWithParam<std::tuple<jet::Version, OpenErrorCase>> {};

// Guards against an open error that does not say what is wrong, or that leaves a current row.
TEST_P(OpenError, NamesTheFaultAndLeavesNoCurrentRow)
{
    const auto& [format, failure] = GetParam();
    const TemporaryFolder folder;
    const fs::path path = folder / "data.dat";
    failure.make(path, format);
    QuestionStore store;
    store.setDatabaseName(path);
    store.setRecordSource("Questions");
    try {
        store.open();
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr(failure.message(path)));
    }
    expectNoCurrentRow(store, path);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenError,
    testing::Combine(
        formats,
        testing::Values(
            OpenErrorCase{"NoFile", [](const fs::path&, jet::Version) {},
                          [](const fs::path& p) { return "Could not find file '" + p.string() + "'."; }},
            OpenErrorCase{"NotADatabase",
                          [](const fs::path& p, jet::Version) { test::writeFile(p, "Question,A,B,C,D,Answer\r\n"); },
                          [](const fs::path& p) { return p.string(); }},
            OpenErrorCase{"NoQuestionsTable",
                          [](const fs::path& p, jet::Version f) {
                              jet::TableContent table = questionTable(1);
                              table.name = "Question";
                              jet::writeDatabase(p, table, f);
                          },
                          [](const fs::path& p) {
                              return "Could not find the table 'Questions' in '" + p.string() + "'.";
                          }})),
    [](const auto& info) { return formatName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

} // namespace
} // namespace quiz
