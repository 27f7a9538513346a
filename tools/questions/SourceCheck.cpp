/*
 * Reads a source to its end without writing a question file, then reports on two streams: skips,
 * findings and the source's summary go to err, the one-line tally to out. The reading loop also
 * notes the first row with text outside Windows-1252, which decides the Jet 4 remark.
 */
#include "SourceCheck.h"

#include "CheckedQuestionRows.h"
#include "QuestionSourceFile.h"
#include "RowReport.h"
#include "SkipPrinter.h"
#include "jet/Cp1252.h"

#include <algorithm>
#include <optional>

namespace quiz::questions {
namespace {

bool jet3CannotStore(const jet::TextRow& cells)
{
    // A NULL cell holds no text and so never needs Jet 4.
    return std::ranges::any_of(cells, [](const std::optional<std::string>& cell) {
        return cell && jet::firstOutsideCp1252(*cell).has_value();
    });
}

} // namespace

Status checkSource(const std::string& path, const SourceOptions& options, std::ostream& out, std::ostream& err)
{
    // Declared before the source, whose skip handler refers to it, so that it is destroyed after
    // the source.
    SkipPrinter skips(err, path);
    QuestionSourceFile source(path, options, [&skips](const import::QuestionSkip& skip) { skips.print(skip); });
    CheckedQuestionRows rows(source.rows());
    std::optional<std::string> firstNeedingJet4;
    // Reading goes on after the first hit, since the report covers all rows. rowCount() already
    // includes the current row, so its index is one less.
    while (const jet::TextRow* cells = rows.next())
        if (!firstNeedingJet4 && jet3CannotStore(*cells))
            firstNeedingJet4 = rows.placeOf(rows.rowCount() - 1);
    printRowReport(rows, source, false, err);

    const std::size_t count = rows.rowCount();
    const std::size_t faults = rows.faultCount();
    // findings(false) holds faults and warnings together: 5 findings with 2 faults leave 3
    // warnings.
    const std::size_t warnings = rows.findings(false).size() - faults;
    out << path << ": " << count << (count == 1 ? " row, " : " rows, ") << faults
        << (faults == 1 ? " fault, " : " faults, ") << warnings << (warnings == 1 ? " warning" : " warnings")
        << (firstNeedingJet4 ? "; build chooses Jet 4 for text Jet 3 cannot store, first at " + *firstNeedingJet4 : "")
        << '\n';
    return faults > 0 ? Status::Faults : Status::Ok;
}

} // namespace quiz::questions
