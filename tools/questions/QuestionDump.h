#pragma once

#include "jet/reader/Reader.h"

#include <string>
#include <string_view>

namespace quiz::questions {

// The table "Questions" as a question CSV that builds back into the same rows: the texts by
// column name, the letter from position 5, NULL as an empty cell. Throws quiz::DataError when the
// table or one of its columns is missing.
std::string dumpQuestions(const jet::Database& db);

// Any table as CSV: a header line of its column names, then every row, each value in its text
// form. Throws quiz::DataError when there is no such table.
std::string dumpTable(const jet::Database& db, std::string_view name);

} // namespace quiz::questions
