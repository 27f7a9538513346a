/*
 * Plays a table through a cursor that runs forward, keeping the rows it has read so that moves can
 * also go back. The database name and the table name are set first, then open() reads the first
 * row and makes it current; moves and reads work on that position. Each open or move ends by
 * calling the row callback, which can then fetch the new row's texts with boundTexts(). Engine
 * errors are turned into DataError on the way out.
 */
#include "QuestionStore.h"

#include "DataError.h"
#include "QuestionFile.h"
#include "jet/Error.h"
#include "jet/FileMessages.h"
#include "jet/reader/Names.h"
#include "jet/reader/Reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quiz {

namespace fs = std::filesystem;

namespace {

std::optional<std::size_t> columnIndex(const std::vector<jet::Column>& columns, std::string_view name)
{
    const auto found = std::ranges::find_if(columns, [&](const jet::Column& c) { return jet::sameName(c.name, name); });
    if (found == columns.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - columns.begin());
}

// The engine's failures reach the game as the data layer's own, their message unchanged.
template <typename Step>
auto engineStep(Step&& step) -> decltype(step())
{
    // A DataError thrown inside the step passes through untouched, which openTable() relies on for
    // its own message.
    try {
        return step();
    } catch (const jet::Error& error) {
        throw DataError(error.what());
    }
}

jet::Table openTable(const jet::Database& database, const std::string& name, const fs::path& path)
{
    try {
        return database.table(name);
    } catch (const jet::Error&) {
        // The names are fetched after a failure, to tell a table that is absent from one that is
        // there but cannot be opened. In the second case the engine's error goes on to
        // engineStep() in open().
        const std::vector<std::string> names = database.tableNames();
        if (std::ranges::none_of(names, [&](const std::string& n) { return jet::sameName(n, name); }))
            throw DataError("Could not find the table '" + name + "' in " + quoted(path) + ".");
        throw;
    }
}

} // namespace

// Rows read so far are kept, in order; the cursor reads on only when a move needs a row not
// yet read. `position` is -1 before the first row and rows.size() or more past the last.
struct QuestionStore::State {
    fs::path databaseName;
    std::string recordSource;
    std::function<void()> rowChanged;

    struct Open {
        jet::Table table;
        jet::RowCursor cursor;
        // Places of the five text columns in the table; one without a value is a column the table
        // lacks, and its text reads as empty.
        std::array<std::optional<std::size_t>, textColumnNames.size()> boundIndex;
        std::vector<std::vector<jet::Value>> rows;
        bool allRead = false;
        std::int64_t position = 0;

        // Reads on until row `index` is read or the table ends; true if the row exists.
        bool reach(std::int64_t index)
        {
            // With one row read of a table of two, reach(2) reads the second row, then finds the
            // end, sets allRead and returns false. A negative index reads nothing.
            while (!allRead && static_cast<std::int64_t>(rows.size()) <= index) {
                if (std::optional<std::vector<jet::Value>> row = engineStep([&] { return cursor.next(); }))
                    rows.push_back(std::move(*row));
                else
                    allRead = true;
            }
            return index >= 0 && index < static_cast<std::int64_t>(rows.size());
        }

        bool onRow() const { return position >= 0 && position < static_cast<std::int64_t>(rows.size()); }
    };
    std::optional<Open> open;

    // Moving and reading need a current row, as in the game's data control.
    void requireRow() const
    {
        if (!open || !open->onRow())
            throw DataError("No current record in " + quoted(databaseName) + ".");
    }

    const std::vector<jet::Value>& currentRow() const
    {
        requireRow();
        return open->rows[static_cast<std::size_t>(open->position)];
    }

    void moveTo(std::int64_t index)
    {
        // A move beyond either end stops just outside it: in a table of two rows, index 6 gives
        // position 2 and index -3 gives -1. From there requireRow() refuses further moves until
        // the next open(). The position is set before the callback runs, so the callback sees the
        // new row.
        open->position = open->reach(index) ? index : index < 0 ? -1 : static_cast<std::int64_t>(open->rows.size());
        notify();
    }

    void notify() const
    {
        // Calling an empty std::function would throw.
        if (rowChanged)
            rowChanged();
    }
};

QuestionStore::QuestionStore() : m_state(std::make_unique<State>()) {}

QuestionStore::~QuestionStore() = default;

void QuestionStore::setDatabaseName(fs::path path)
{
    m_state->databaseName = std::move(path);
}

void QuestionStore::setRecordSource(std::string table)
{
    m_state->recordSource = std::move(table);
}

void QuestionStore::open()
{
    // Closing first means that a failure below leaves no current row, not the old table's.
    m_state->open.reset();
    const fs::path& path = m_state->databaseName;
    std::error_code error;
    // Other faults of the file are left for the engine to report when it opens it.
    if (fs::status(path, error).type() == fs::file_type::not_found)
        throw DataError(fileNotFound(path));

    const jet::Database database = engineStep([&] { return jet::Database::open(path); });
    jet::Table table = engineStep([&] { return openTable(database, m_state->recordSource, path); });
    jet::RowCursor cursor = engineStep([&] { return table.rows(); });
    State::Open opened{std::move(table), std::move(cursor), {}, {}, false, 0};
    for (std::size_t i = 0; i < textColumnNames.size(); ++i)
        opened.boundIndex[i] = columnIndex(opened.table.columns(), textColumnNames[i]);
    // Read before the state is stored, so an error here leaves the store closed. An empty table
    // still opens: position 0 then equals the row count, so there is no current row.
    opened.reach(0);
    m_state->open = std::move(opened);
    m_state->notify();
}

void QuestionStore::Move(std::int32_t rows)
{
    m_state->requireRow();
    // The position has 64 bits, so adding a 32-bit step cannot overflow. Move(0) stays on the row
    // but still calls the callback.
    m_state->moveTo(m_state->open->position + rows);
}

void QuestionStore::MoveNext()
{
    Move(1);
}

jet::Value QuestionStore::storedLetter() const
{
    const std::vector<jet::Value>& row = m_state->currentRow();
    // The table's column count and the row's own length are both checked, as the index below is
    // unchecked.
    if (m_state->open->table.columns().size() <= letterPosition || row.size() <= letterPosition)
        throw DataError("The table '" + m_state->open->table.name() + "' in " + quoted(m_state->databaseName) +
                        " has no column at position " + std::to_string(letterPosition) + ".");
    return row[letterPosition];
}

bool QuestionStore::hasCurrentRow() const
{
    return m_state->open && m_state->open->onRow();
}

BoundTexts QuestionStore::boundTexts() const
{
    // No current row gives empty texts here, where storedLetter() throws, so the callback can call
    // this after a move past the end.
    if (!hasCurrentRow())
        return {};
    const std::vector<jet::Value>& row = m_state->currentRow();
    const auto text = [&](std::size_t bound) -> std::string {
        const std::optional<std::size_t> index = m_state->open->boundIndex[bound];
        return index && *index < row.size() && !row[*index].isNull() ? row[*index].text : std::string();
    };
    // The order is that of textColumnNames: the question, then answers A to D.
    return {text(0), text(1), text(2), text(3), text(4)};
}

void QuestionStore::setRowChanged(std::function<void()> callback)
{
    // Takes the place of the earlier callback and is first called at the next open or move, not
    // here.
    m_state->rowChanged = std::move(callback);
}

} // namespace quiz
