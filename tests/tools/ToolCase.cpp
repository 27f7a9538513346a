/*
 * Puts the question tool's path ahead of the caller's arguments, runs it in the test's folder, and
 * turns the CSV it dumps back into rows for comparison.
 */
#include "ToolCase.h"

#include <sstream>

namespace quiz::questions::cli {

test::ProcessOutput run(const test::TemporaryFolder& dir, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{QUESTIONS_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProgramIn(dir.path(), argv);
}

test::ProcessOutput runAt(const test::TemporaryFolder& dir, const std::string& epoch, const char* zone,
                          const std::vector<std::string>& args)
{
    std::vector<std::string> argv{QUESTIONS_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProgram(
        {.workingFolder = dir.path(), .variables = {{"SOURCE_DATE_EPOCH", epoch}, {"TZ", zone}}}, argv);
}

std::vector<std::vector<std::string>> dumpedRows(const test::TemporaryFolder& dir, const std::string& file)
{
    const test::ProcessOutput dump = run(dir, {"dump", file});
    // A failed dump is recorded without stopping here, so the caller still gets whatever rows the
    // output held, perhaps none.
    EXPECT_EQ(dump.exitStatus, 0) << dump.err;
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(dump.out);
    std::string line;
    std::getline(lines, line);   // the header
    while (std::getline(lines, line)) {
        // getline drops only the line feed; a carriage return left on would make the last field
        // "A\r" instead of "A".
        if (line.ends_with('\r'))
            line.pop_back();
        std::vector<std::string>& fields = rows.emplace_back();
        std::istringstream cells(line);
        // Nothing follows a final comma, so "q,a,b,c,d," gives five fields, not six.
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
    }
    return rows;
}

} // namespace quiz::questions::cli
