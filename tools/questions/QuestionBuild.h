#pragma once

#include "QuestionCsv.h"
#include "jet/Writer.h"

#include <vector>

namespace quiz::questions {

// Throws CsvError naming the row's line when a text holds a character the format cannot store.
void checkStorable(const QuestionRow& row, jet::Format format);

// The table rows go into: "Questions" with the columns Question, A, B, C, D and Answer.
jet::TableShape questionTableShape();

// The table "Questions" for these rows, in their order. Throws CsvError when
// a text holds a character the format cannot store.
jet::TableContent questionTable(const std::vector<QuestionRow>& rows, jet::Format format);

} // namespace quiz::questions
