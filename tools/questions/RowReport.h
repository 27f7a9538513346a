#pragma once

#include "CheckedQuestionRows.h"
#include "QuestionSourceFile.h"

#include <ostream>

namespace quiz::questions {

// What build and check say of the rows they have read, one line each: the findings, then the
// source's summary, "bank.xml: 150 rows taken, 3 skipped (...)".
void printRowReport(const CheckedQuestionRows& rows, const QuestionSourceFile& source, bool faultsAsWarnings,
                    std::ostream& out);

} // namespace quiz::questions
