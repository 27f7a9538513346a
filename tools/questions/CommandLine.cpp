#include "CommandLine.h"

#include "DataError.h"
#include "QuestionBuild.h"
#include "QuestionCheck.h"
#include "QuestionCsv.h"
#include "QuestionDump.h"
#include "QuestionFile.h"
#include "jet/reader/Reader.h"
#include "jet/writer/Writer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <fstream>
#include <optional>
#include <sstream>

namespace quiz::questions {
namespace {

constexpr std::string_view program = "quiztycoon-questions";

constexpr std::string_view usage =
    "Usage: quiztycoon-questions build QUESTIONS.csv data.dat [--format jet3|jet4]\n"
    "       quiztycoon-questions check data.dat\n"
    "       quiztycoon-questions dump data.dat [--table NAME]\n"
    "       quiztycoon-questions --help | --version\n";

constexpr std::string_view help =
    "\n"
    "  build   Builds the question file from a CSV file with the header line\n"
    "          Question,A,B,C,D,Answer (UTF-8, as spreadsheets export it). An empty\n"
    "          Answer is stored as NULL. Jet 3 by default; jet4 stores any character.\n"
    "          The output is replaced only when the build succeeds.\n"
    "  check   Lists every fault a player would meet in the question file, and\n"
    "          warns of texts too long for the window's line. Exit status 0 when\n"
    "          there are no faults, 1 with faults, 2 when the file cannot be read.\n"
    "          Row 1 is the first question (line 2 of its CSV file); set k is\n"
    "          rows 9k+1 to 9k+9, and the game plays sets 0 to 3.\n"
    "  dump    Writes the questions as CSV that build reads back; with --table,\n"
    "          any table of any Access file, every column.\n";

enum class Status { Ok = 0, Faults = 1, Failed = 2 };

struct UsageError {
    std::string message;
};

struct Call {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> format;
    std::optional<std::string> table;
};

Call parse(const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError{"no command given"};
    Call call{args[0], {}, {}, {}};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = (arg == "--format" && call.command == "build") ||
                                (arg == "--table" && call.command == "dump");
        if (takesValue) {
            if (i + 1 == args.size())
                throw UsageError{arg + " needs a value"};
            (arg == "--format" ? call.format : call.table) = args[++i];
        } else if (arg.starts_with("--")) {
            throw UsageError{"unknown option " + arg + " for " + call.command};
        } else {
            call.operands.push_back(arg);
        }
    }
    return call;
}

void expectOperands(const Call& call, std::size_t count)
{
    if (call.operands.size() != count)
        throw UsageError{call.command + " takes " + std::to_string(count) + (count == 1 ? " file" : " files")};
}

jet::Version formatOf(const Call& call)
{
    if (!call.format || *call.format == "jet3")
        return jet::Version::Jet3;
    if (*call.format == "jet4")
        return jet::Version::Jet4;
    throw UsageError{"--format takes jet3 or jet4, not " + *call.format};
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path + ": cannot be read: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw DataError(path + ": cannot be read: " + std::strerror(errno));
    return std::move(text).str();
}

[[noreturn]] void unreadable(const std::string& path, const std::runtime_error& e)
{
    throw DataError(path + ": cannot be read: " + e.what());
}

Status build(const Call& call, std::ostream& out)
{
    expectOperands(call, 2);
    const jet::Version format = formatOf(call);
    const std::string& csvPath = call.operands[0];
    const std::string& dbPath = call.operands[1];
    jet::TableContent table;
    try {
        table = questionTable(readQuestionCsv(readFile(csvPath)), format);
    } catch (const std::runtime_error& e) {
        throw DataError(csvPath + ": " + e.what());
    }
    try {
        jet::writeDatabase(dbPath, table, format);
    } catch (const std::runtime_error& e) {
        throw DataError(dbPath + ": not written: " + e.what());
    }
    out << dbPath << ": " << table.rows.size() << (table.rows.size() == 1 ? " question" : " questions") << " written ("
        << (format == jet::Version::Jet3 ? "Jet 3" : "Jet 4") << ")\n";
    return Status::Ok;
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
    if (report.rowCount) {
        out << *report.rowCount << " rows";
        if (*report.rowCount > rowsPlayed)
            out << " (rows " << rowsPlayed + 1 << " on are never played)";
        out << ", ";
    }
    out << faults << (faults == 1 ? " fault, " : " faults, ") << warnings
        << (warnings == 1 ? " warning\n" : " warnings\n");
    return faults;
}

Status check(const Call& call, std::ostream& out)
{
    expectOperands(call, 1);
    const std::string& path = call.operands[0];
    CheckReport report;
    try {
        report = checkQuestions(jet::Database::open(path));
    } catch (const std::runtime_error& e) {
        unreadable(path, e);
    }
    return printReport(path, report, out) > 0 ? Status::Faults : Status::Ok;
}

Status dump(const Call& call, std::ostream& out)
{
    expectOperands(call, 1);
    const std::string& path = call.operands[0];
    std::optional<jet::Database> db;
    try {
        db = jet::Database::open(path);
    } catch (const std::runtime_error& e) {
        unreadable(path, e);
    }
    try {
        out << (call.table ? dumpTable(*db, *call.table) : dumpQuestions(*db));
    } catch (const std::runtime_error& e) {
        throw DataError(path + ": " + e.what());
    }
    return Status::Ok;
}

Status run(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.size() == 1 && args[0] == "--help") {
        out << usage << help;
        return Status::Ok;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << program << ' ' << QUIZ_VERSION << '\n';
        return Status::Ok;
    }
    const Call call = parse(args);
    if (call.command == "build")
        return build(call, out);
    if (call.command == "check")
        return check(call, out);
    if (call.command == "dump")
        return dump(call, out);
    throw UsageError{"unknown command " + call.command};
}

} // namespace

int runQuestionTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        return static_cast<int>(run(args, out));
    } catch (const UsageError& e) {
        err << program << ": " << e.message << '\n' << usage;
    } catch (const std::runtime_error& e) {
        err << e.what() << '\n';
    }
    return static_cast<int>(Status::Failed);
}

} // namespace quiz::questions
