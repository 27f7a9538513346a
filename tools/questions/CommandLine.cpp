/*
 * Runs one call of the tool, from its arguments to an exit status. Two constant tables describe
 * the commands and options; parseCall reads the arguments against them, then run() answers --help
 * and --version itself or finds the command's row, checks the number of operands and calls the
 * function stored there. A call or file that cannot be handled travels as an exception up to
 * runQuestionTool, which turns it into text on err and status 2, while a command's own verdict
 * comes back as a Status.
 */
#include "CommandLine.h"

#include "BuildCommand.h"
#include "Call.h"
#include "ReadCommands.h"
#include "SourceFormats.h"
#include "Usage.h"
#include "UseCommand.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace quiz::questions {
namespace {

constexpr std::string_view program = "quiztycoon-questions";

// Every command and option of the tool, once: the parser reads these tables, and the usage, the
// help and the manual page are printed from them. A new command or option is a row here.
constexpr Command commands[] = {
    {"build", "SOURCE data.dat",
     "Builds the question file from a CSV file or a question bank. A CSV file is as spreadsheets export it: UTF-8, "
     "fields separated by commas or semicolons, a header line that names the columns Question, A, B, C, D and "
     "Answer in any order and case; an empty Answer is stored as NULL. A bank is a Moodle XML export, a GIFT, "
     "Aiken, Open Trivia Database JSON or KVTML file: each question with four different answers, one of them "
     "fully right, becomes a row, its answers shuffled unless their order matters; every other question is "
     "skipped with a line that says why, and a summary counts them. The format is told by the file's start and "
     "name, or given by --from. Before writing, build checks the rows as check does and writes nothing when a "
     "player would meet a fault. The output must be a regular file or a new one (a link is followed), and it is "
     "replaced only when the build succeeds.",
     runBuild, "", ""},
    {"use", "SOURCE",
     "Builds the file as build does, with build's options, and puts it where this player's game plays it: as "
     "data.dat beside the program when the player may replace files in the program folder (the build folder, "
     "the portable folder), the shipped questions kept beside it as data.dat.shipped; otherwise, as in the "
     "installed package, as data.dat in the player's data folder, beside their data2.dat "
     "(~/.local/share/Quiztycoon/quiztycoon). When build refuses, nothing changes. use --shipped plays the "
     "shipped questions again. Both say where the questions are and which set the next game plays.",
     runUse, "build", "--shipped"},
    {"check", "FILE",
     "Lists every fault a player would meet in the question file, and warns of texts too long for the window's "
     "line. Row 1 is the first question (line 2 of its CSV file); set k is rows 9k+1 to 9k+9, and the game plays "
     "sets 0 to 3. Given a CSV file or a bank instead of an Access file, check says what build would, and writes "
     "nothing.",
     runCheck, "", ""},
    {"dump", "data.dat", "Writes the questions as CSV that build reads back.", runDump, "", ""},
};

// The fourth column holds the commands an option belongs to, separated by a space. The use command
// is named only for --shipped, because its row above borrows build's options through optionsOf:
// `use SOURCE --seed 5` is accepted although --seed lists just build and check.
constexpr Option options[] = {
    {"--format", "", "jet3|jet4", "build",
     "writes Jet 3 (Access 97) or Jet 4, which stores any character; by default Jet 3, or Jet 4 when a text "
     "needs it"},
    {"--allow-faults", "", "", "build",
     "writes the file even when a player would meet faults, and lists them as warnings"},
    {"--from", "", "FORMAT", "build check",
     "reads the source as FORMAT, one of csv, moodle (Moodle XML), gift, aiken, opentrivia (Open Trivia "
     "Database JSON) or kvtml, instead of telling it from the file"},
    {"--encoding", "", "utf8|latin1", "build check",
     "reads the source as UTF-8 (the default) or as Latin-1"},
    {"--seed", "", "N", "build check",
     "shuffles a bank's answers, and draws the game of --pick, by the whole number N instead of the fixed "
     "seed, which builds the same file from the same bank every time"},
    {"--pick", "", "", "build",
     "draws a game of 36 questions, four sets of nine, from a source of any size, each question at most once; "
     "where the source tells difficulties (Open Trivia Database), each set runs 3 easy, 3 medium, 3 hard, or "
     "the nearest the source has; without --seed the draw is at random and its seed is printed"},
    {"--category", "", "TEXT", "build",
     "with --pick, draws only questions whose category contains TEXT, letters A to Z in either case (the "
     "categories of Moodle XML, GIFT and Open Trivia Database; a CSV file has none)"},
    {"--shipped", "", "", "use", "removes the player's own questions, so that the shipped ones play again"},
    {"--table", "", "NAME", "dump", "writes the table NAME of any Access file instead, every column"},
    {"--help", "-h", "", "", "shows this help"},
    {"--version", "", "", "", "shows the version"},
};
// Checked while compiling, so the help text of --from cannot fall behind the formats
// namesEveryFormat looks for. Renaming or removing --from stops the compilation too, since the
// search would then give the end of the table, which a constant expression may not read.
static_assert(namesEveryFormat(std::ranges::find(options, "--from", &Option::name)->help),
              "--from lists every format it takes");

constexpr std::string_view exitStatus =
    "Exit status:\n"
    "  0  done: built, used, checked without faults, dumped (warnings change nothing)\n"
    "  1  faults a player would meet: check found some, or build or use refused to\n"
    "     write\n"
    "  2  a bad call, a source file that cannot be read as questions, a file that\n"
    "     cannot be read or written\n";

std::string usage()
{
    return usageText(program, commands, options);
}

// Begins with the same usage text a bad call gets, so the two cannot drift apart.
std::string help()
{
    return usage() + '\n' + commandList(commands) + '\n' +
           "Options, before or after the command (--format=jet4 is --format jet4):\n" +
           optionList(commands, options) + '\n' +
           std::string(exitStatus);
}

// Throws UsageError for a call that parses but does not fit its command. The tests go from the
// options that need no command, through the command's name, to its operands, and each relies on
// the ones before it.
Status run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Call call = parseCall(args, commands, options);
    // Comes before the command is looked up: with --help or --version the parser does not look at
    // the command, so call.command may be empty or unknown here.
    if (call.has("--help")) {
        out << help();
        return Status::Ok;
    }
    if (call.has("--version")) {
        out << program << ' ' << QUIZ_VERSION << '\n';
        return Status::Ok;
    }
    const auto command = std::ranges::find(commands, call.command, &Command::name);
    // Everything below reads through this iterator, so an unknown name has to end here.
    if (command == std::end(commands))
        throw UsageError{"unknown command " + call.command};
    // Without this branch `use --shipped` would be refused for lacking the one file that the
    // operands "SOURCE" ask for.
    if (!command->instead.empty() && call.has(command->instead)) {
        // The option that stands alone is itself one entry in options, so a size above 1 means
        // that another came with it: `use --shipped --seed 5` holds two and is refused.
        if (!call.operands.empty() || call.options.size() > 1)
            throw UsageError{call.command + ' ' + std::string(command->instead) + " takes no file and no other option"};
    } else if (const std::size_t count = command->operandCount(); call.operands.size() != count)
        throw UsageError{call.command + " takes " + std::to_string(count) + (count == 1 ? " file" : " files")};
    return command->run(call, out, err);
}

} // namespace

// UsageError does not derive from std::exception, so it needs a handler of its own, which adds the
// usage. A runtime_error is printed as it stands, without program name or usage. Exceptions of
// other types pass on to the caller.
int runQuestionTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        return static_cast<int>(run(args, out, err));
    } catch (const UsageError& e) {
        err << program << ": " << e.message << '\n' << usage();
    } catch (const std::runtime_error& e) {
        err << e.what() << '\n';
    }
    // Reached only from the two handlers, so both kinds of failure end with status 2.
    return static_cast<int>(Status::Failed);
}

} // namespace quiz::questions
