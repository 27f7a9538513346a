#include "QtProcess.h"
#include "TemporaryFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct PageCase {
    const char* name;
    const char* program;   // in the program folder
    const char* page;      // under share/man
};

// The words of `text`, one space between them.
std::string words(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::string out;
    for (std::string word; in >> word;)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// The page as man shows it, in plain text, each paragraph on one line.
std::string shown(const fs::path& page)
{
    const ProcessOutput groff = runProgram(
        {"sh", "-c", "gzip -dc \"$1\" | groff -man -Tascii -rLL=2000n -P-cbu", "sh", page.string()}, 30s);
    if (groff.exitStatus != 0 || !groff.err.empty())
        throw std::runtime_error("groff cannot show " + page.string() + ": " + groff.err);
    return groff.out;
}

class ManualPageTest : public ::testing::TestWithParam<PageCase> {
protected:
    // The build's install rules, carried out once into a folder of the tests' own.
    static void SetUpTestSuite()
    {
        s_destination = std::make_unique<TemporaryFolder>();
        QProcess cmake;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESTDIR", QString::fromStdString(s_destination->path().string()));
        cmake.setProcessEnvironment(environment);
        const ProcessOutput install = runProgram(cmake, {QUIZ_CMAKE, "--install", QUIZ_BUILD_DIR, "--prefix", "/usr"}, 60s);
        ASSERT_EQ(install.exitStatus, 0) << install.err;
    }
    static void TearDownTestSuite() { s_destination.reset(); }

    static fs::path usr() { return s_destination->path() / "usr"; }

private:
    static inline std::unique_ptr<TemporaryFolder> s_destination;
};

// Guards against a manual page that says other than its program's --help (a command, an option
// or an exit status missing, or worded otherwise) and against install rules that leave it out.
TEST_P(ManualPageTest, HoldsEveryLineOfTheHelp)
{
    const PageCase& c = GetParam();
    const ProcessOutput help = runProgram({(usr() / QUIZ_PROGRAM_FOLDER / c.program).string(), "--help"}, 30s);
    ASSERT_EQ(help.exitStatus, 0) << help.err;
    const std::string page = words(shown(usr() / "share/man" / c.page));

    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        std::string text = words(line);
        for (const std::string_view usage : {"Usage: ", "or: "})   // the usage forms make the synopsis
            if (text.starts_with(usage))
                text.erase(0, usage.size());
        if (!text.empty())
            EXPECT_NE(page.find(text), std::string::npos) << c.page << " lacks \"" << text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ManualPageTest,
                         ::testing::Values(PageCase{"Game", "quiztycoon", "man6/quiztycoon.6.gz"},
                                           PageCase{"QuestionTool", "quiztycoon-questions",
                                                    "man1/quiztycoon-questions.1.gz"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz::test
