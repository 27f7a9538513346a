#pragma once

#include "QuestionCsv.h"
#include "jet/writer/Writer.h"

#include <vector>

namespace quiz::questions {

// The table "Questions" for these rows, in their order. Throws quiz::DataError "line N: ..." when
// a text holds a character the format cannot store.
jet::TableContent questionTable(const std::vector<QuestionRow>& rows, jet::Version format);

} // namespace quiz::questions
