#include "CommandLine.h"

#include "CheckedQuestionRows.h"
#include "DataError.h"
#include "InputFile.h"
#include "OutputPath.h"
#include "QuestionCheck.h"
#include "QuestionCsv.h"
#include "QuestionDump.h"
#include "QuestionFileWriter.h"
#include "jet/reader/Reader.h"

#include <optional>
#include <stdexcept>

namespace quiz::questions {
namespace {

constexpr std::string_view program = "quiztycoon-questions";

constexpr std::string_view usage =
    "Usage: quiztycoon-questions build QUESTIONS.csv data.dat [--format jet3|jet4] [--allow-faults]\n"
    "       quiztycoon-questions check data.dat\n"
    "       quiztycoon-questions dump data.dat [--table NAME]\n"
    "       quiztycoon-questions -h | --help | --version\n";

constexpr std::string_view help =
    "\n"
    "  build   Builds the question file from a CSV file as spreadsheets export it:\n"
    "          UTF-8, fields separated by commas or semicolons, a header line that\n"
    "          names the columns Question, A, B, C, D and Answer in any order and\n"
    "          case. An empty Answer is stored as NULL. Jet 3 by default; jet4 stores\n"
    "          any character. Before writing, build checks the rows as check does\n"
    "          and writes nothing when a player would meet a fault; --allow-faults\n"
    "          writes the file anyway and lists the faults as warnings. The output\n"
    "          must be a regular file or a new one (a link is followed), and it is\n"
    "          replaced only when the build succeeds.\n"
    "  check   Lists every fault a player would meet in the question file, and\n"
    "          warns of texts too long for the window's line. Row 1 is the first\n"
    "          question (line 2 of its CSV file); set k is rows 9k+1 to 9k+9, and\n"
    "          the game plays sets 0 to 3.\n"
    "  dump    Writes the questions as CSV that build reads back; with --table,\n"
    "          any table of any Access file, every column.\n"
    "\n"
    "Options go before or after the command; --format=jet4 is --format jet4.\n"
    "\n"
    "Exit status:\n"
    "  0  done: built, checked without faults, dumped (warnings change nothing)\n"
    "  1  faults a player would meet: check found some, or build refused to write\n"
    "  2  a bad call, a CSV file that cannot be read as questions, a file that\n"
    "     cannot be read or written\n";

enum class Status { Ok = 0, Faults = 1, Failed = 2 };

struct UsageError {
    std::string message;
};

struct Call {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> format;
    std::optional<std::string> table;
    bool allowFaults = false;
    bool help = false;
    bool version = false;
};

struct Option {
    std::string_view name;
    std::string_view command;   // empty: any command, or none
    bool takesValue;
};

constexpr Option options[] = {
    {"--format", "build", true}, {"--allow-faults", "build", false}, {"--table", "dump", true},
    {"--help", "", false},       {"-h", "", false},                  {"--version", "", false},
};

void setOption(Call& call, std::string_view name, std::optional<std::string> value)
{
    if (name == "--format")
        call.format = std::move(value);
    else if (name == "--table")
        call.table = std::move(value);
    else if (name == "--allow-faults")
        call.allowFaults = true;
    else if (name == "--version")
        call.version = true;
    else
        call.help = true;
}

Call parse(const std::vector<std::string>& args)
{
    Call call;
    std::vector<std::pair<const Option*, std::string>> given;   // checked once the command is known
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("-") || arg == "-") {
            (call.command.empty() ? call.command : call.operands.emplace_back()) = arg;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Option* option = nullptr;
        for (const Option& o : options)
            if (o.name == name)
                option = &o;
        if (!option)
            throw UsageError{"unknown option " + arg};
        std::optional<std::string> value;
        if (equals != std::string::npos && !option->takesValue)
            throw UsageError{name + " takes no value"};
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (option->takesValue && i + 1 == args.size())
            throw UsageError{name + " needs a value"};
        else if (option->takesValue)
            value = args[++i];
        setOption(call, option->name, std::move(value));
        given.emplace_back(option, name);
    }
    if (call.help || call.version)
        return call;
    if (call.command.empty())
        throw UsageError{"no command given"};
    for (const auto& [option, name] : given)
        if (!option->command.empty() && option->command != call.command)
            throw UsageError{"unknown option " + name + " for " + call.command};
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

[[noreturn]] void unreadable(const std::string& path, const std::runtime_error& e)
{
    throw DataError(path + ": cannot be read: " + e.what());
}

Status build(const Call& call, std::ostream& out, std::ostream& err)
{
    expectOperands(call, 2);
    const jet::Version format = formatOf(call);
    const std::string& csvPath = call.operands[0];
    const std::string& dbPath = call.operands[1];
    const std::filesystem::path target = replaceableTarget(dbPath);
    InputFile file(csvPath);
    std::error_code ignored;   // a target that does not exist yet is no input
    if (std::filesystem::equivalent(csvPath, target, ignored))
        throw DataError(dbPath + ": not written: it is the CSV file being read");

    std::optional<CheckedQuestionRows> rows;
    bool written = false;
    try {
        rows.emplace(file);
        written = writeQuestionFile(target, *rows, format, call.allowFaults);
    } catch (const CsvError& e) {
        throw DataError(csvPlace(csvPath, e.line(), e.column()) + ' ' + e.message());
    }
    for (const std::string& finding : rows->findings(csvPath, call.allowFaults))
        err << finding << '\n';
    if (!written) {
        const std::size_t faults = rows->faultCount();
        err << csvPath << ": " << faults << (faults == 1 ? " fault" : " faults") << " a player would meet; "
            << dbPath << " not written (--allow-faults writes it anyway)\n";
        return Status::Faults;
    }
    out << dbPath << ": " << rows->rowCount() << (rows->rowCount() == 1 ? " question" : " questions")
        << " written (" << (format == jet::Version::Jet3 ? "Jet 3" : "Jet 4") << ")\n";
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

Status run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Call call = parse(args);
    if (call.help) {
        out << usage << help;
        return Status::Ok;
    }
    if (call.version) {
        out << program << ' ' << QUIZ_VERSION << '\n';
        return Status::Ok;
    }
    if (call.command == "build")
        return build(call, out, err);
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
        return static_cast<int>(run(args, out, err));
    } catch (const UsageError& e) {
        err << program << ": " << e.message << '\n' << usage;
    } catch (const std::runtime_error& e) {
        err << e.what() << '\n';
    }
    return static_cast<int>(Status::Failed);
}

} // namespace quiz::questions
