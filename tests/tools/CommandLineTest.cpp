/*
 * Runs the question tool as a process in a temporary folder made for each test, and judges it by
 * its exit status, its two output streams and the files left behind. The CSV texts at the top are
 * shared, constant input. A case in the first table plants files, runs any earlier commands, runs
 * the command under test and then looks into the folder. The later tests do much the same for the
 * build time, for what may stand at the output path and for the mode of a replaced file.
 */
#include "AccessSamples.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "RunProgram.h"
#include "SpecialFiles.h"
#include "TemporaryFolder.h"
#include "ToolCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quiz::questions::cli {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;
using namespace std::string_literals;

std::string questionsCsv(int rows, const std::function<void(int, std::string&)>& edit = {})
{
    // The Dump case expects this very text back, so the header and the CRLF line ends must match
    // what dump writes.
    std::string csv = "Question,A,B,C,D,Answer\r\n";
    for (int i = 1; i <= rows; ++i) {
        const std::string n = std::to_string(i);
        std::string line = "Question " + n + "?,a" + n + ",b" + n + ",c" + n + ",d" + n + "," + "ABCD"[i % 4];
        // The default edit is empty, and calling an empty std::function throws.
        if (edit)
            edit(i, line);
        csv += line + "\r\n";
    }
    return csv;
}

// 36 is the fewest rows taken without a fault: 35 are refused, and rows from 37 on bring a
// warning.
const std::string good = questionsCsv(36);
const std::string lowerCaseRow12 = questionsCsv(36, [](int i, std::string& line) {
    if (i == 12)
        line.back() = 'a';
});
// The 80 letters and "Question 1?", 11 characters long, make the 91 named in the warning.
const std::string longQuestion = questionsCsv(36, [](int i, std::string& line) {
    if (i == 1)
        line.insert(0, std::string(80, 'x'));
});
const std::string fiveFieldsOnLine3 = "Question,A,B,C,D,Answer\r\nQ,a,b,c,d,A\r\nQ,a,b,c,A\r\n";
// C4 81 is U+0101 in UTF-8. One row is also too few, so a case that wants this file written needs
// --allow-faults.
const std::string jet3CannotHold = "Question,A,B,C,D,Answer\r\nQ \xC4\x81,a,b,c,d,A\r\n";
const std::string jet3CannotHoldRow5 = questionsCsv(36, [](int i, std::string& line) {
    if (i == 5)
        line.insert(0, "\xC4\x81 ");
});

using test::PrintTo;

// Access files made elsewhere, copied into the folder of a case that names one.
const std::string nwind = "nwind.mdb";
const std::string testV1997 = "testV1997.mdb";

// Guards against a wrong exit status (a failure reported as success, faults reported as a clean
// file), a message that does not say what is wrong, and a failed build touching the output.
TEST_P(CommandLineTest, ExitStatusAndOutput)
{
    const CliCase& c = GetParam();
    TemporaryFolder dir;
    for (const auto& [name, text] : c.files)
        writeFile(dir / name, text);
    for (const std::string& access : {nwind, testV1997}) {
        // Looks for the bare file name in the command under test alone; a sample named only in an
        // earlier command would not be copied.
        if (std::ranges::find(c.args, access) == c.args.end())
            continue;
        if (const std::string missing = test::accessSamplesMissing(); !missing.empty())
            GTEST_SKIP() << missing;
        fs::copy_file(test::accessSampleFolder() / access, dir / access);
    }
    // A failed earlier command ends the test here; otherwise the command under test would be
    // judged on a file that was never built.
    for (const auto& args : c.before)
        ASSERT_EQ(run(dir, args).exitStatus, 0);

    const test::ProcessOutput r = run(dir, c.args);

    EXPECT_EQ(r.exitStatus, c.status) << r.out << r.err;
    // find returns 0 for an empty text, so "" in the table passes whatever was printed: it does
    // not claim that the stream was empty.
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // Optional here. It looks into the folder and may run the tool there again, so it has to come
    // while dir still exists.
    if (c.after)
        c.after(dir);
}

const std::vector<std::string> buildGood = {"build", "good.csv", "data.dat"};

// Has a byte order mark, semicolons, lower-case names, the answer column first and a semicolon
// after the last field. Columns have to be matched by name, since dump must give them back in the
// usual order.
const std::string authorsExport = "\xEF\xBB\xBF\"answer\";\"question\";\"a\";\"b\";\"c\";\"d\";\r\n" +
                                  [] {
                                      std::string rows;
                                      for (int i = 1; i <= 36; ++i)
                                          rows += "\"B\";\"Q" + std::to_string(i) + ", or?\";\"x\";\"y\";\"z\";\"w\";\r\n";
                                      // A row of empty fields and an empty line close the text;
                                      // the build must still count 36 questions.
                                      return rows + ";;;;;;\r\n\r\n";
                                  }();

std::vector<std::string> namesIn(const TemporaryFolder& dir) { return dir.fileNames(); }

// Fields in order: name, files, earlier commands, command, exit status, parts of standard output
// and standard error, final check. Status 1 means faults in the questions, 2 wrong use or a job
// that could not be done. build reports faults on standard error by CSV line; check reports them
// on standard output by row, with sets counted from 0 and nine rows to a set: row 12 is set 11 / 9
// = 1, question 11 % 9 + 1 = 3. The NUL case needs its s suffix, or the text would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CliCase{"NoArguments", {}, {}, {}, 2, "", "quiztycoon-questions: no command given\nUsage: quiztycoon-questions build"},
        CliCase{"Help", {}, {}, {"--help"}, 0, "dump data.dat [--table NAME]", ""},
        CliCase{"ShortHelpListsExitStatus", {}, {}, {"-h"}, 0, "Exit status:\n  0  done", ""},
        CliCase{"HelpAfterCommand", {}, {}, {"build", "--help"}, 0, "--allow-faults", ""},
        CliCase{"Version", {}, {}, {"--version"}, 0, "quiztycoon-questions " QUIZ_VERSION "\n", ""},
        CliCase{"UnknownCommand", {}, {}, {"merge", "a.csv"}, 2, "", "quiztycoon-questions: unknown command merge\nUsage:"},
        CliCase{"UnknownOption", {}, {}, {"build", "--quiet", "a", "b"}, 2, "", "quiztycoon-questions: unknown option --quiet"},
        CliCase{"BuildWithoutOutput", {}, {}, {"build", "good.csv"}, 2, "", "build takes 2 files"},
        CliCase{"UnknownFormat", {{"good.csv", good}}, {}, {"build", "good.csv", "d.dat", "--format", "jet5"}, 2,
                "", "--format takes jet3 or jet4"},
        CliCase{"FormatWithoutValue", {}, {}, {"build", "good.csv", "d.dat", "--format"}, 2, "", "--format needs a value"},
        CliCase{"FlagWithValue", {}, {}, {"build", "--allow-faults=yes", "good.csv", "d.dat"}, 2, "",
                "--allow-faults takes no value"},
        CliCase{"OptionOfAnotherCommand", {}, {}, {"check", "data.dat", "--table", "T"}, 2, "",
                "unknown option --table for check"},
        CliCase{"AllowFaultsIsForBuild", {}, {}, {"--allow-faults", "check", "data.dat"}, 2, "",
                "unknown option --allow-faults for check"},
        CliCase{"Build", {{"good.csv", good}}, {}, buildGood, 0, "data.dat: 36 questions written (Jet 3)", ""},
        CliCase{"BuildAuthorsSemicolonExport", {{"q.csv", authorsExport}}, {}, {"build", "q.csv", "data.dat"}, 0,
                "data.dat: 36 questions written (Jet 3)", "",
                [](const TemporaryFolder& dir) {
                    // The 52 characters are the header with its line end, 25, the first row, 21,
                    // and 6 of the second. The question comes back in quotes because it holds a
                    // comma.
                    EXPECT_EQ(run(dir, {"dump", "data.dat"}).out.substr(0, 52),
                              "Question,A,B,C,D,Answer\r\n\"Q1, or?\",x,y,z,w,B\r\n\"Q2, o");
                }},
        CliCase{"BuildJet4OptionsFirst", {{"q.csv", jet3CannotHold}}, {},
                {"--format=jet4", "--allow-faults", "build", "q.csv", "d.dat"}, 0, "d.dat: 1 question written (Jet 4)",
                "q.csv: warning: the table has 1 row; the game plays"},
        CliCase{"BuildRefusesLowerCaseLetter", {{"q.csv", lowerCaseRow12}, {"data.dat", "old"}}, {},
                {"build", "q.csv", "data.dat"}, 1, "",
                "q.csv:13: fault: column F (Answer): the letter is \"a\", not exactly one of \"A\", \"B\", \"C\", \"D\"",
                [](const TemporaryFolder& dir) {
                    EXPECT_EQ(readFile(dir / "data.dat"), "old");
                    // A temporary file left beside the output would show up here as a third name.
                    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"data.dat", "q.csv"}));
                }},
        CliCase{"BuildAllowFaultsWritesWithWarnings", {{"q.csv", lowerCaseRow12}}, {},
                {"build", "q.csv", "data.dat", "--allow-faults"}, 0, "data.dat: 36 questions written",
                "q.csv:13: warning: column F (Answer): the letter is \"a\"",
                [](const TemporaryFolder& dir) { EXPECT_EQ(run(dir, {"check", "data.dat"}).exitStatus, 1); }},
        CliCase{"BuildRefusesTooFewRows", {{"q.csv", questionsCsv(35)}}, {}, {"build", "q.csv", "data.dat"}, 1, "",
                "q.csv: fault: the table has 35 rows",
                [](const TemporaryFolder& dir) { EXPECT_FALSE(fs::exists(dir / "data.dat")); }},
        CliCase{"BuildRefusesEmptyAnswer",
                {{"q.csv", questionsCsv(36, [](int i, std::string& line) {
                      if (i == 5)
                          line = "Q5,a,b,,d,A";
                  })}},
                {}, {"build", "q.csv", "data.dat"}, 1, "", "q.csv:6: fault: column D (C): answer C is empty"},
        CliCase{"BuildWarningKeepsStatus", {{"q.csv", longQuestion}}, {}, {"build", "q.csv", "data.dat"}, 0,
                "36 questions written", "q.csv:2: warning: column A (Question): the question has 91 characters"},
        CliCase{"BuildRowsNeverPlayed", {{"q.csv", questionsCsv(45)}}, {}, {"build", "q.csv", "data.dat"}, 0,
                "45 questions written", "q.csv:38: warning: rows 37 to 45 are never played"},
        CliCase{"BuildFailureKeepsTheOldFile", {{"bad.csv", fiveFieldsOnLine3}, {"data.dat", "old"}}, {},
                {"build", "bad.csv", "data.dat"}, 2, "", "bad.csv:3: 5 fields",
                [](const TemporaryFolder& dir) { EXPECT_EQ(readFile(dir / "data.dat"), "old"); }},
        CliCase{"BuildFailureWritesNothing", {{"q.csv", jet3CannotHold}}, {},
                {"build", "q.csv", "new.dat", "--format", "jet3"}, 2, "",
                "q.csv:2: the text in column A (Question) holds \"\xC4\x81\" (U+0101), which Jet 3 cannot store",
                [](const TemporaryFolder& dir) { EXPECT_EQ(namesIn(dir), std::vector<std::string>{"q.csv"}); }},
        CliCase{"BuildChoosesJet4ByItself", {{"q.csv", jet3CannotHoldRow5}}, {}, {"build", "q.csv", "data.dat"}, 0,
                "data.dat: 36 questions written (Jet 4: chosen for text Jet 3 cannot store, first at q.csv:6:)\n", "",
                [](const TemporaryFolder& dir) { EXPECT_EQ(run(dir, {"dump", "data.dat"}).out, jet3CannotHoldRow5); }},
        CliCase{"BuildNulNamesLineAndColumn", {{"q.csv", "Question,A,B,C,D,Answer\nQ1,a\0b,b,c,d,A\n"s}}, {},
                {"build", "q.csv", "d.dat"}, 2, "", "q.csv:2:5: a NUL byte, shown here as \\0: \"a\\0\""},
        CliCase{"BuildOverItsOwnInputRefused", {{"good.csv", good}}, {}, {"build", "good.csv", "./good.csv"}, 2, "",
                "./good.csv: not written: it is the CSV file being read",
                [](const TemporaryFolder& dir) { EXPECT_EQ(readFile(dir / "good.csv"), good); }},
        CliCase{"BuildToAnEmptyNameRefused", {{"good.csv", good}}, {}, {"build", "good.csv", "", "--allow-faults"}, 2,
                "", "not written: the name of the file to write is empty\n",
                [](const TemporaryFolder& dir) { EXPECT_EQ(namesIn(dir), std::vector<std::string>{"good.csv"}); }},
        CliCase{"BuildReadErrorIsNoEmptyFile", {}, {}, {"build", ".", "d.dat"}, 2, "", ".: cannot be read: Is a directory\n",
                [](const TemporaryFolder& dir) { EXPECT_FALSE(fs::exists(dir / "d.dat")); }},
        CliCase{"CheckClean", {{"good.csv", good}}, {buildGood}, {"check", "data.dat"}, 0,
                "data.dat: 36 rows, 0 faults, 0 warnings\n", ""},
        CliCase{"CheckFault", {{"q.csv", lowerCaseRow12}}, {{"build", "--allow-faults", "q.csv", "data.dat"}},
                {"check", "data.dat"}, 1, "data.dat: row 12 (set 1, question 3): fault: the letter is \"a\"", ""},
        CliCase{"CheckTooFewRows", {{"q.csv", questionsCsv(35)}}, {{"build", "q.csv", "data.dat", "--allow-faults"}},
                {"check", "data.dat"}, 1, "fault: the table has 35 rows", ""},
        CliCase{"CheckWarningIsNoFault", {{"q.csv", longQuestion}}, {{"build", "q.csv", "data.dat"}},
                {"check", "data.dat"}, 0, "data.dat: row 1 (set 0, question 1): warning: the question has 91", ""},
        CliCase{"CheckRowsNeverPlayed", {{"q.csv", questionsCsv(45)}}, {{"build", "q.csv", "data.dat"}},
                {"check", "data.dat"}, 0, "data.dat: 45 rows (rows 37 on are never played), 0 faults", ""},
        CliCase{"CheckFileOfAnotherKind", {{"junk.dat", "Question,A,B,C,D,Answer\r\n"}}, {}, {"check", "junk.dat"}, 2,
                "", "junk.dat: cannot be read: "},
        CliCase{"CheckMissingFile", {}, {}, {"check", "none.dat"}, 2, "", "none.dat: cannot be read: "},
        CliCase{"CheckAccessFileWithoutQuestions", {}, {}, {"check", nwind}, 1, "fault: no table \"Questions\"", ""},
        CliCase{"Dump", {{"good.csv", good}}, {buildGood}, {"dump", "data.dat"}, 0, good, ""},
        CliCase{"DumpWithoutQuestionsSuggestsTable", {}, {}, {"dump", testV1997}, 2, "",
                "testV1997.mdb: no table \"Questions\" (tables: Table1, Table2, Table3, Table4); dump --table NAME writes any of them"},
        CliCase{"DumpAnyTable", {}, {}, {"dump", testV1997, "--table=table1"}, 0,
                "A,B,C,D,E,F,G,H,I\r\na,b,0,0,0,0,", ""},
        CliCase{"DumpMissingTable", {}, {}, {"dump", testV1997, "--table", "Nope"}, 2, "",
                "no table \"Nope\" (tables: Table1, Table2, Table3, Table4)"}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return info.param.name; });

// Guards against a missing input being named twice in its message, or leaving a file behind.
TEST(CommandLineMessages, MissingInputNamedOnce)
{
    TemporaryFolder dir;
    const test::ProcessOutput r = run(dir, {"build", "none.csv", "d.dat"});
    EXPECT_EQ(r.exitStatus, 2);
    // Compares the whole stream, not a part of it, so a second mention of the name fails.
    EXPECT_EQ(r.err, "none.csv: cannot be read: No such file or directory\n");
    EXPECT_TRUE(dir.fileNames().empty());
}

// Guards against a build stamping the file with the time it ran, or with the local time, when
// SOURCE_DATE_EPOCH names the moment: two builds of one commit would then differ.
TEST(CommandLineBuildTime, SourceDateEpochFixesTheBytes)
{
    TemporaryFolder dir;
    writeFile(dir / "good.csv", good);
    // a.dat and b.dat differ in zone alone, a.dat and c.dat by one second. The first element names
    // the tuple type, which the bare braces after it take on.
    for (const auto& [epoch, zone, output] : {std::tuple{"86400", "UTC", "a.dat"},
                                              {"86400", "Pacific/Kiritimati", "b.dat"},
                                              {"86401", "UTC", "c.dat"}})
        ASSERT_EQ(runAt(dir, epoch, zone, {"build", "good.csv", output}).exitStatus, 0);

    EXPECT_EQ(readFile(dir / "a.dat"), readFile(dir / "b.dat"));
    // Without this the test would also pass if the variable were ignored and no time were stored
    // at all.
    EXPECT_NE(readFile(dir / "a.dat"), readFile(dir / "c.dat"));
}

// Guards against a SOURCE_DATE_EPOCH that is no number of seconds being read as some other time.
TEST(CommandLineBuildTime, MalformedSourceDateEpochIsRefused)
{
    // Each value tries a lenient parser in its own way: digits with a tail, a sign, a leading
    // blank that strtol skips, an exponent that strtol would read as 1, and twenty nines, beyond
    // the unsigned 64-bit limit of about 1.8e19.
    for (const std::string epoch : {"12x", "-5", " 1", "1e9", "99999999999999999999"}) {
        TemporaryFolder dir;
        writeFile(dir / "good.csv", good);
        const test::ProcessOutput r = runAt(dir, epoch, "UTC", {"build", "good.csv", "data.dat"});
        EXPECT_EQ(r.exitStatus, 2) << epoch;
        EXPECT_EQ(r.err, "SOURCE_DATE_EPOCH is \"" + epoch + "\", not a number of seconds since 1970-01-01 00:00 UTC\n");
        EXPECT_FALSE(fs::exists(dir / "data.dat")) << epoch;
    }
}


struct OutputCase {
    const char* name;
    std::function<void(const TemporaryFolder&)> plant;   // puts something at "data.dat"
    int status;
    std::string err;                                     // a part of standard error
    // Called without a check for empty, so a case must give one.
    std::function<void(const TemporaryFolder&)> after;
};

class OutputPathTest : public ::testing::TestWithParam<OutputCase> {};

// The file type at a path, without following a link.
fs::file_type typeAt(const fs::path& path) { return fs::symlink_status(path).type(); }

// Needs a file of at least 4 bytes, as substr throws when it starts past the end. A data.dat still
// holding the 3 bytes "old" therefore fails the test by an exception, not by a false result.
bool isJetFile(const fs::path& path) { return readFile(path).substr(4, 15) == "Standard Jet DB"; }

// Special files, made inside the test's folder; the case is skipped where one cannot be made.
void makeNullDevice(const fs::path& path)
{
    // GTEST_SKIP returns from this function alone. The plant that called it goes on, and the test
    // has to ask IsSkipped before it runs the tool.
    if (const std::optional<std::string> why = test::makeNullDevice(path))
        GTEST_SKIP() << *why;
}

void makeFifo(const fs::path& path)
{
    if (const std::optional<std::string> why = test::makeFifo(path))
        GTEST_SKIP() << *why;
}

// Guards against build writing through, or over, something that is not a regular file (as root it
// once turned /dev/null into a regular file), not following a link, or leaving a temporary behind.
TEST_P(OutputPathTest, ReplacesOnlyARegularFile)
{
    const OutputCase& c = GetParam();
    TemporaryFolder dir;
    writeFile(dir / "good.csv", good);
    c.plant(dir);
    if (::testing::Test::IsSkipped())
        return;
    // Taken after planting, so the list holds data.dat too; the same list after the run means that
    // no name was added or removed.
    const std::vector<std::string> namesBefore = dir.fileNames();

    // Opening a FIFO for writing blocks while nobody reads it, so a build that did so would hang;
    // the 20 seconds bound the run.
    const test::ProcessOutput r =
        test::runProgramIn(dir.path(), {QUESTIONS_TOOL, "build", "good.csv", "data.dat"}, std::chrono::seconds(20));

    EXPECT_EQ(r.exitStatus, c.status) << r.out << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(dir.fileNames(), namesBefore);
    c.after(dir);
}

// The first two cases must succeed and end with a Jet file. The others must end with status 2, and
// their checks look for the planted thing being left as it was, or for no file appearing behind
// the link.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputPathTest,
    ::testing::Values(
        OutputCase{"RegularFileReplaced", [](const TemporaryFolder& dir) { writeFile(dir / "data.dat", "old"); }, 0, "",
                   [](const TemporaryFolder& dir) { EXPECT_TRUE(isJetFile(dir / "data.dat")); }},
        OutputCase{"SymlinkFollowed",
                   [](const TemporaryFolder& dir) {
                       fs::create_directory(dir / "real");
                       writeFile(dir / "real" / "questions.dat", "old");
                       // A relative target is resolved from the folder of the link, so this leads
                       // to questions.dat wherever the tool is started.
                       fs::create_symlink("real/questions.dat", dir / "data.dat");
                   },
                   0, "",
                   [](const TemporaryFolder& dir) {
                       // Renaming a new file onto data.dat would replace the link itself and leave
                       // the old text in its target.
                       EXPECT_EQ(typeAt(dir / "data.dat"), fs::file_type::symlink);
                       EXPECT_TRUE(isJetFile(dir / "real" / "questions.dat"));
                       // A temporary file could also be left beside the real target, so
                       // questions.dat has to be the one entry there.
                       EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
                   }},
        OutputCase{"SymlinkToNothingRefused",
                   [](const TemporaryFolder& dir) { fs::create_symlink("gone.dat", dir / "data.dat"); }, 2,
                   "data.dat: not written: it is a symbolic link that leads to no file",
                   [](const TemporaryFolder& dir) { EXPECT_FALSE(fs::exists(dir / "gone.dat")); }},
        OutputCase{"FifoRefused", [](const TemporaryFolder& dir) { makeFifo(dir / "data.dat"); },
                   2, "data.dat: not written: it is a named pipe (FIFO); build replaces only a regular file",
                   [](const TemporaryFolder& dir) { EXPECT_EQ(typeAt(dir / "data.dat"), fs::file_type::fifo); }},
        OutputCase{"DeviceNodeRefused", [](const TemporaryFolder& dir) { makeNullDevice(dir / "data.dat"); }, 2,
                   "data.dat: not written: it is a device",
                   [](const TemporaryFolder& dir) { EXPECT_EQ(typeAt(dir / "data.dat"), fs::file_type::character); }},
        OutputCase{"SymlinkToDeviceRefused",
                   [](const TemporaryFolder& dir) {
                       makeNullDevice(dir / "null");
                       fs::create_symlink("null", dir / "data.dat");
                   },
                   2, ", a device; build replaces only a regular file",
                   [](const TemporaryFolder& dir) { EXPECT_EQ(typeAt(dir / "null"), fs::file_type::character); }},
        OutputCase{"FolderRefused", [](const TemporaryFolder& dir) { fs::create_directory(dir / "data.dat"); }, 2,
                   "data.dat: not written: it is a folder",
                   [](const TemporaryFolder& dir) { EXPECT_TRUE(fs::is_empty(dir / "data.dat")); }}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

class KeptModeTest : public ::testing::TestWithParam<fs::perms> {};

// Guards against build giving the file it replaces permissions of its own (once every file it
// rewrote came out 644, a private 600 file readable to all, a 755 one no longer runnable).
TEST_P(KeptModeTest, ReplacedFileKeepsItsMode)
{
    TemporaryFolder dir;
    writeFile(dir / "good.csv", good);
    writeFile(dir / "data.dat", "old");
    // Set after the write, as 0444 would deny a later open for writing to a user other than root.
    // The call replaces all mode bits and is not subject to the umask.
    fs::permissions(dir / "data.dat", GetParam());

    const test::ProcessOutput r = run(dir, {"build", "good.csv", "data.dat"});

    EXPECT_EQ(r.exitStatus, 0) << r.err;
    // Shows that the file was really replaced; an untouched one would keep its mode as well.
    EXPECT_TRUE(isJetFile(dir / "data.dat"));
    EXPECT_EQ(fs::status(dir / "data.dat").permissions(), GetParam());
}

// None of these is 0644, the mode a new file usually gets under umask 022, so a mode that is not
// carried over shows. 0444 also demands that a read-only file be replaced, not refused.
INSTANTIATE_TEST_SUITE_P(Modes, KeptModeTest,
                         ::testing::Values(fs::perms(0600), fs::perms(0444), fs::perms(0640), fs::perms(0755)),
                         [](const ::testing::TestParamInfo<fs::perms>& info) {
                             // "Mode", three octal digits and the closing NUL take 8 of the 16.
                             // gtest allows only letters, digits and underscores in such a name;
                             // 0640 gives Mode640.
                             char name[16];
                             std::snprintf(name, sizeof name, "Mode%03o", static_cast<unsigned>(info.param));
                             return std::string(name);
                         });

} // namespace
} // namespace quiz::questions::cli
