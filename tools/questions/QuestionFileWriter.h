#pragma once

#include "CheckedQuestionRows.h"
#include "jet/Format.h"
#include "jet/writer/TableContent.h"

#include <filesystem>

namespace quiz::questions {

// The table a question file holds: "Questions", with questionColumnNames as its text columns.
jet::TableShape questionTableShape();

// Writes the rows as the question file `target` in `format`, replacing it only when all went well.
// False, and nothing written, when a player would meet faults and `despiteFaults` is not set.
// Throws CsvError naming the line of a malformed row or of a text the format cannot store, and
// jet::Error when the file cannot be written.
bool writeQuestionFile(const std::filesystem::path& target, CheckedQuestionRows& rows, jet::Version format,
                       bool despiteFaults);

} // namespace quiz::questions
