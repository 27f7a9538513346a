#include "FileBytes.h"
#include "GameHarness.h"
#include "NamedCase.h"

#include "GameTexts.h"
#include "PlayerFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

enum class Own { None, Questions, Damaged };

struct OwnQuestionsCase {
    const char* name;
    bool installed;           // the program folder bears the install rules' mark
    Own own;                  // what the player's data folder holds as data.dat
    bool programDamaged;      // the program folder's data.dat is no database
    const char* firstQuestion;   // on screen once the game starts; empty when a message comes instead
    bool hint;                // the message suggests use --shipped
};

// The player's data folder under a data home of the test's own, as the game finds it.
class OwnQuestions : public testing::TestWithParam<OwnQuestionsCase> {
protected:
    void SetUp() override { ::setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    fs::path playerFolder() const
    {
        return dataHome / std::string(playerOrganisation) / std::string(playerApplication);
    }

    TemporaryFolder dataHome;
};

const std::string notADatabase = "These bytes are no Jet file.";
const QString hint = QString::fromUtf8(shippedQuestionsHint.data(), qsizetype(shippedQuestionsHint.size()));

std::vector<QuestionRow> ownQuestions()
{
    std::vector<QuestionRow> rows = numberedQuestions(36, cyclingLetter);
    for (QuestionRow& row : rows)
        row.question = "Own " + row.question;
    return rows;
}

// Guards against an installed copy playing the shipped questions over the player's own, a folder
// the player may write taking questions from elsewhere, and a damaged file of the player's
// reported under another name or without the way back to the shipped questions.
TEST_P(OwnQuestions, GameReadsThePlayersFileOnlyWhereTheirFilesLiveApart)
{
    const auto& c = GetParam();
    fs::create_directories(playerFolder());
    if (c.own == Own::Questions)
        writeQuestionFile(playerFolder() / "data.dat", ownQuestions());
    if (c.own == Own::Damaged)
        writeFile(playerFolder() / "data.dat", notADatabase);
    GameHarness game(numberedQuestions(36, cyclingLetter), "0\r\n", [&](const fs::path& folder) {
        if (c.installed)
            writeFile(folder / installedMarkName, "");
        if (c.programDamaged)
            writeFile(folder / "data.dat", notADatabase);
    });
    const fs::path read = c.installed && c.own != Own::None ? playerFolder() / "data.dat" : game.folder() / "data.dat";

    if (*c.firstQuestion) {
        game.start();
        EXPECT_TRUE(game.messages.shown.empty()) << game.messages.shown.front().toStdString();
        EXPECT_EQ(game.text("lblQuestion"), c.firstQuestion);
        return;
    }
    ASSERT_TRUE(game.form().open());
    ASSERT_EQ(game.messages.shown.size(), 1u);
    const QString message = game.messages.shown[0];
    EXPECT_TRUE(message.contains(QString::fromStdString("'" + read.string() + "'"))) << message.toStdString();
    EXPECT_EQ(message.endsWith(hint), c.hint) << message.toStdString();
    game.click("cmdStart");
    ASSERT_EQ(game.fatal.reports.size(), 1u);
    EXPECT_EQ(game.fatal.reports[0].endsWith(hint), c.hint) << game.fatal.reports[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Copies, OwnQuestions,
    testing::Values(OwnQuestionsCase{"InstalledPlaysTheirOwn", true, Own::Questions, false, "Own Question 0", false},
                    OwnQuestionsCase{"InstalledWithoutTheirOwn", true, Own::None, false, "Question 0", false},
                    OwnQuestionsCase{"InstalledTheirOwnOverADamagedShipped", true, Own::Questions, true,
                                     "Own Question 0", false},
                    OwnQuestionsCase{"WritableKeepsItsOwnFile", false, Own::Questions, false, "Question 0", false},
                    OwnQuestionsCase{"InstalledTheirOwnDamaged", true, Own::Damaged, false, "", true},
                    OwnQuestionsCase{"WritableDamaged", false, Own::Damaged, true, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::test
