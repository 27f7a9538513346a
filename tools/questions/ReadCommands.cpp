/*
 * Carries out check and dump, the two commands that read questions and write no file. check first
 * decides whether its operand is an Access file: if so it opens the database, checks it and prints
 * the findings, otherwise it hands the path to checkSource. dump always opens a database and
 * prints one table or the questions. Errors met on the way leave as DataError with the path in
 * front.
 */
#include "ReadCommands.h"

#include "DataError.h"
#include "InputFile.h"
#include "QuestionCheck.h"
#include "QuestionDump.h"
#include "QuestionFile.h"
#include "SourceCheck.h"
#include "SourceFormats.h"
#include "SourceOptions.h"
#include "Utf8Path.h"
#include "jet/reader/Reader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace quiz::questions {
namespace {

[[noreturn]] void unreadable(const std::string& path, const std::runtime_error& e)
{
    throw DataError(path + ": cannot be read: " + e.what());
}

// One line per finding, then a summary; returns the number of faults.
int printReport(const std::string& path, const CheckReport& report, std::ostream& out)
{
    int faults = 0;
    int warnings = 0;
    for (const Finding& f : report.findings) {
        const bool fault = f.severity == Finding::Severity::Fault;
        (fault ? faults : warnings) += 1;
        out << path << ": " << (f.place.empty() ? "" : f.place + ": ") << (fault ? "fault: " : "warning: ")
            << f.message << '\n';
    }
    out << path << ": ";
    // Without a row count the summary goes straight to the faults and warnings.
    if (report.rowCount) {
        out << *report.rowCount << " rows";
        if (*report.rowCount > rowsPlayed)
            out << " (rows " << rowsPlayed + 1 << " on are never played)";
        out << ", ";
    }
    out << faults << (faults == 1 ? " fault, " : " faults, ") << warnings
        << (warnings == 1 ? " warning\n" : " warnings\n");
    // Warnings are printed but not returned, so a file with warnings alone still gives Status::Ok
    // in runCheck.
    return faults;
}

// A question file by its name (data.dat, or an Access file's extension), so that a damaged one is
// reported as such, or else by its first bytes.
bool isAccessFile(const std::string& path)
{
    std::string extension = platform::utf8Of(platform::pathFromUtf8(path).extension());
    // Lower case lets DATA.DAT match; the unsigned char parameter keeps bytes above 127 from
    // reaching tolower as negative values, which is undefined.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".dat" || extension == ".mdb" || extension == ".accdb")
        return true;
    std::error_code error;
    // A pipe must not be sniffed, since the bytes taken here would be gone for checkSource. A path
    // that does not exist also ends here and is treated as a source.
    if (!std::filesystem::is_regular_file(platform::pathFromUtf8(path), error))
        return false;   // read once only, as a source
    InputFile file(path);
    return startsLikeAccess(file.head());
}

} // namespace

Status runCheck(const Call& call, std::ostream& out, std::ostream& err)
{
    const std::string& path = call.operands[0];
    const SourceOptions options = sourceOptionsOf(call);
    // --from names a source format, so with it even a file called data.dat is read as a source.
    if (options.from || !isAccessFile(path))
        return checkSource(path, options, out, err);
    CheckReport report;
    try {
        report = checkQuestions(jet::Database::open(platform::pathFromUtf8(path)));
    } catch (const std::runtime_error& e) {
        unreadable(path, e);
    }
    return printReport(path, report, out) > 0 ? Status::Faults : Status::Ok;
}

Status runDump(const Call& call, std::ostream& out, std::ostream&)
{
    const std::string& path = call.operands[0];
    // Declared outside the try so that the database outlives it: a failure to open reads "cannot
    // be read", while a later one, in the dump itself, carries just the path and its message.
    std::optional<jet::Database> db;
    try {
        db = jet::Database::open(platform::pathFromUtf8(path));
    } catch (const std::runtime_error& e) {
        unreadable(path, e);
    }
    try {
        const std::optional<std::string> table = call.value("--table");
        out << (table ? dumpTable(*db, *table) : dumpQuestions(*db));
    } catch (const std::runtime_error& e) {
        throw DataError(path + ": " + e.what());
    }
    return Status::Ok;
}

} // namespace quiz::questions
