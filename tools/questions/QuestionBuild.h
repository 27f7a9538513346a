#pragma once

#include "QuestionCsv.h"
#include "jet/writer/Writer.h"

namespace quiz::questions {

// Throws CsvError naming the row's line when a text holds a character the format cannot store.
void checkStorable(const QuestionRow& row, jet::Version format);

// The table rows go into: "Questions" with the columns Question, A, B, C, D and Answer.
jet::TableShape questionTableShape();

} // namespace quiz::questions
