#pragma once

#include "jet/Format.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace quiz {

// The texts the five bound labels show for the current row; all empty with no current row.
struct BoundTexts {
    std::string question, a, b, c, d;
    bool operator==(const BoundTexts&) const = default;
};

// The data control Data1: a cursor over one table of a Jet file. Set up with a path and a record
// source, opened once; Move, MoveNext and storedLetter need a current row and throw DataError
// ("No current record in 'PATH'.") without one. Rows are read lazily, and kept, as the cursor
// reaches them.
class QuestionStore {
public:
    QuestionStore();
    ~QuestionStore();

    void setDatabaseName(std::filesystem::path path);
    void setRecordSource(std::string table);

    // Opens the file and stands on row 0 (no row for an empty table). Throws DataError.
    void open();

    void Move(std::int32_t rows);
    void MoveNext();

    // The value at column position 5 of the current row, with its type: text, null or other.
    jet::Value storedLetter() const;

    bool hasCurrentRow() const;
    BoundTexts boundTexts() const;

    // Called after every open and every move, so bound labels follow the row.
    void setRowChanged(std::function<void()> callback);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace quiz
