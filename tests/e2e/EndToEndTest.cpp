#include "GameWindow.h"

#include "FileBytes.h"
#include "QuestionStore.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace quiz::test {
namespace {

const QString rightText = "That is correct, click OK to continue!";
const QString rightTextB = "That is correct! Click OK to continue!";

// The right letters of the nine questions from `startRow`, read the way the game reads them.
std::vector<char> rightLetters(const std::filesystem::path& database, int startRow)
{
    QuestionStore store;
    store.setDatabaseName(database);
    store.setRecordSource("Questions");
    store.open();
    store.Move(startRow);
    std::vector<char> letters;
    for (int n = 0; n < 9; ++n, store.MoveNext())
        letters.push_back(store.storedLetter().text.at(0));
    return letters;
}

void saveScreenshot(const QImage& image, const char* name)
{
    QDir().mkpath(QUIZ_SCREENSHOT_DIR);
    image.save(QString(QUIZ_SCREENSHOT_DIR) + "/" + name);
}

// Guards against a start-up that does not rotate the counter, shows no title screen, or does not
// end at once and quietly when the window is closed.
TEST(EndToEnd, StartUpRotatesTheCounterAndShowsTheTitleScreen)
{
    GameProcess game(std::string("0\r\n"));
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();
    EXPECT_EQ(game.counterFile(), " 1 \r\n");

    QImage title;
    EXPECT_TRUE(waitUntil([&] { return (title = Desktop::grab(*window)).pixelColor(5, 300) == QColor(0, 0, 255); }, 5s));
    EXPECT_EQ(title.size(), QSize(792, 573));
    EXPECT_EQ(title.pixelColor(insideAnswerBoxA), QColor(0, 0, 0)) << "the cover hides the answers";
    saveScreenshot(title, "title-screen.png");

    Desktop::requestClose(*window);
    EXPECT_EQ(game.waitForExit(10s), 0) << "closing the title screen ends the program without a message";
}

// Guards against a title screen that loads the sound stack before the player nears Start, and a
// game that looks for its sound module beside the link it was started through instead of beside
// itself, and so plays silent once installed.
TEST(EndToEnd, LoadsTheSoundModuleBesideItselfOnceThePointerNearsStart)
{
    Desktop::movePointerAway();
    GameProcess game(std::string("0\r\n"), GameProcess::Start::ThroughLink);
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();
    const std::string module = (game.folder() / QUIZ_SOUND_MODULE).string();
    const auto loaded = [&] {
        return readFile("/proc/" + std::to_string(game.pid()) + "/maps").find(module) != std::string::npos;
    };
    ASSERT_TRUE(waitUntil([&] { return Desktop::grab(*window).pixelColor(5, 300) == QColor(0, 0, 255); }, 5s));
    QTest::qWait(1000);
    EXPECT_FALSE(loaded()) << "the title screen alone loaded the sound module";

    Desktop::movePointer(*window, startButton);
    EXPECT_TRUE(waitUntil(loaded, 5s)) << game.standardError().toStdString();
    EXPECT_FALSE(game.standardError().contains("Sound off")) << game.standardError().toStdString();

    Desktop::requestClose(*window);
    EXPECT_EQ(game.waitForExit(10s), 0);
}

// Guards against a real run that cannot be won: nine right answers from set 3 through real clicks.
TEST(EndToEnd, WinsAGameThroughClicks)
{
    GameProcess game(std::string(" 3 \r\n"));
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();
    const std::vector<char> letters = rightLetters(game.folder() / "data.dat", 27);

    Desktop::click(*window, startButton);
    QImage question;
    ASSERT_TRUE(waitUntil([&] { return showsGameScreen(question = Desktop::grab(*window)); }, 5s));
    saveScreenshot(question, "question.png");

    for (std::size_t n = 0; n < letters.size(); ++n) {
        SCOPED_TRACE("question " + std::to_string(n + 1));
        Desktop::click(*window, answerButton(letters[n]));
        if (n + 1 < letters.size())
            answerMessage(game, letters[n] == 'B' ? rightTextB : rightText);
        else
            answerMessage(game, "You have won one billion dollars playing Quiztycoon!");
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(game.waitForExit(10s), 0);
    EXPECT_EQ(game.counterFile(), " 4 \r\n");
}

// Guards against a wrong answer that names another letter or leaves the program running.
TEST(EndToEnd, WrongAnswerNamesTheRightLetterAndEnds)
{
    GameProcess game(std::string("0\r\n"));
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();
    const char right = rightLetters(game.folder() / "data.dat", 0).front();
    const char wrong = right == 'A' ? 'B' : 'A';

    Desktop::click(*window, startButton);
    ASSERT_TRUE(waitUntil([&] { return showsGameScreen(Desktop::grab(*window)); }, 5s));
    Desktop::click(*window, answerButton(wrong));
    answerMessage(game, QString("I'm sorry, that selection is incorrect - the correct answer is %1. Please try again.").arg(right));
    EXPECT_EQ(game.waitForExit(10s), 0);
}

// Guards against a keyboard player being stuck: Return and keypad Enter must press the focused
// button, while Return in the winnings box and Escape anywhere do nothing.
TEST(EndToEnd, KeyboardStartsAndAnswersWithEnter)
{
    // Set 1 opens with B right, then another letter: B answers the first question right and the
    // second wrong.
    GameProcess game(std::string("1\r\n"));
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();
    const std::vector<char> letters = rightLetters(game.folder() / "data.dat", 9);
    ASSERT_EQ(letters[0], 'B');
    ASSERT_NE(letters[1], 'B');
    ASSERT_TRUE(waitUntil([&] { return Desktop::grab(*window).pixelColor(5, 300) == QColor(0, 0, 255); }, 5s));
    const auto nothingHappens = [&] {
        QTest::qWait(500);
        EXPECT_FALSE(Desktop::findWindow(game.pid(), messageName)) << "a message opened";
    };

    // The focus starts in the winnings box.
    Desktop::pressKeys(*window, {"Return", "Escape"});
    nothingHappens();
    EXPECT_FALSE(showsGameScreen(Desktop::grab(*window))) << "Return in the winnings box started the game";

    Desktop::pressKeys(*window, {"Tab", "Return"});   // to the start button
    ASSERT_TRUE(waitUntil([&] { return showsGameScreen(Desktop::grab(*window)); }, 5s));

    // Hiding the start button left the focus in the winnings box; Walk Away and A come before B.
    Desktop::pressKeys(*window, {"Tab", "Tab", "Tab", "Return"});
    answerMessage(game, rightTextB);
    if (HasFatalFailure())
        return;
    Desktop::pressKeys(*window, {"Escape"});
    nothingHappens();
    Desktop::pressKeys(*window, {"KP_Enter"});
    answerMessage(game, QString("I'm sorry, that selection is incorrect - the correct answer is %1. Please try again.").arg(letters[1]));
    EXPECT_EQ(game.waitForExit(10s), 0);
}

// Guards against a missing counter file showing the window, or ending without the report or
// with success.
TEST(EndToEnd, MissingCounterFileIsReportedWithExitStatusOne)
{
    GameProcess game(std::nullopt);
    const auto box = Desktop::waitForWindow(game.pid(), messageName, 20s);
    ASSERT_TRUE(box);
    EXPECT_FALSE(Desktop::findWindow(game.pid(), gameWindowName)) << "no game window";
    const QString expected = "Could not find file '" + QString::fromStdString((game.folder() / "data2.dat").string()) + "'.";
    EXPECT_TRUE(waitUntil([&] { return game.standardError().contains(expected); }, 5s)) << game.standardError().toStdString();
    expectMessageAndDismiss(game, *box, QMessageBox::Critical, expected);
    EXPECT_EQ(game.waitForExit(10s), 1);
    EXPECT_FALSE(std::filesystem::exists(game.folder() / "data2.dat"));
}

} // namespace
} // namespace quiz::test
