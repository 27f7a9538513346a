#pragma once

#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The built question tool run as an author runs it, and the table of calls its tests make: the
// cases of CommandLineTest.cpp and ImportCommandTest.cpp share one test.
namespace quiz::questions::cli {

// Runs the built program with `dir` as its working folder.
test::ProcessOutput run(const test::TemporaryFolder& dir, const std::vector<std::string>& args);
// ... as a repeatable build does, SOURCE_DATE_EPOCH set, in time zone `zone`.
test::ProcessOutput runAt(const test::TemporaryFolder& dir, const std::string& epoch, const char* zone,
                          const std::vector<std::string>& args);

// The rows dump gives back from `file` in `dir`, each its six fields; the made-up texts hold no
// comma or quote.
std::vector<std::vector<std::string>> dumpedRows(const test::TemporaryFolder& dir, const std::string& file);

struct CliCase {
    const char* name;
    std::map<std::string, std::string> files;       // written into the folder first: name, text
    std::vector<std::vector<std::string>> before;   // calls that must succeed first
    std::vector<std::string> args;
    int status;
    std::string out;   // a part of standard output
    std::string err;   // a part of standard error
    std::function<void(const test::TemporaryFolder&)> after = {};
};

class CommandLineTest : public ::testing::TestWithParam<CliCase> {};

} // namespace quiz::questions::cli
