/*
 * Prints the findings on the rows read so far, then the source's summary behind its path; the
 * summary is due only after the last row is read.
 */
#include "RowReport.h"

#include <string>

namespace quiz::questions {

void printRowReport(const CheckedQuestionRows& rows, const QuestionSourceFile& source, bool faultsAsWarnings,
                    std::ostream& out)
{
    for (const std::string& finding : rows.findings(faultsAsWarnings))
        out << finding << '\n';
    if (const std::string summary = source.rows().summary(); !summary.empty())
        out << source.path() << ": " << summary << '\n';
}

} // namespace quiz::questions
