/*
 * Plays whole games through the form's own controls and checks what the player sees, hears and is
 * told. A test builds a harness from a question table and sometimes a counter text, opens the
 * title screen or goes straight into the game, then clicks or types. The harness records messages,
 * fatal reports, closes and sound calls, and its log keeps messages, sound calls and fatal reports
 * in one sequence, so their order can be checked as well as their number. Hooks such as whileOpen
 * look at the form in the middle of a step, while a message is still open.
 */
#include "GameHarness.h"
#include "NamedCase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace quiz::test {
namespace {

// Entry n - 1 is the text after the nth right answer, so the third answer shows "$500". The texts
// are compared literally: "$1000" has no comma while "$10,000" has one.
const std::array<const char*, 9> ladder{"$100", "$250", "$500", "$1000", "$10,000", "$100,000", "$1,000,000",
                                         "$10,000,000", "$1 BILLION"};
const QString rightText = "That is correct, click OK to continue!";
// Button B's message has an exclamation mark and a capital where the other three have a comma, so
// the two texts must stay separate.
const QString rightTextB = "That is correct! Click OK to continue!";
const QString winText = "You have won one billion dollars playing Quiztycoon!";

const char* button(const std::string& letter)
{
    static const std::array<const char*, 4> names{"cmdA", "cmdB", "cmdC", "cmdD"};
    // 'A' gives index 0 and 'D' index 3. An empty string or a letter outside that range makes at()
    // throw, so a bad test table fails at once instead of clicking some other button.
    return names.at(std::size_t(letter.at(0) - 'A'));
}

QString rightMessage(const std::string& letter) { return letter == "B" ? rightTextB : rightText; }

std::string questionText(int row) { return "Question " + std::to_string(row); }

// What ends the program at a move or a letter without a row: it names the game's question file.
QString noCurrentRecord(const GameHarness& game)
{
    // The full path is part of the expected text, so the message has to name the file in this
    // test's own folder.
    return QString::fromStdString("No current record in '" + (game.folder() / "data.dat").string() + "'.");
}

// Pairs a counter file's text with the row its set begins on. Sets are nine rows long, so counter
// 3 starts at 3 * 9 = 27.
struct WonGameCase {
    const char* counter;
    int startRow;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print the case;
// without it a failure would show the struct's raw bytes.
void PrintTo(const WonGameCase& c, std::ostream* os) { *os << "StartRow " << c.startRow; }

class WonGame : public testing::TestWithParam<WonGameCase> {};

// Guards against a set played from the wrong rows, a ladder or message out of step, a move after
// the ninth answer, or sound calls in the wrong order.
TEST_P(WonGame, NineRightAnswersWinFromTheSetsRows)
{
    const auto [counter, startRow] = GetParam();
    // 36 rows make four sets of nine. With counter 3 the game plays rows 27 to 35 and so ends on
    // the table's very last row.
    GameHarness game(numberedQuestions(36, cyclingLetter), counter);
    ASSERT_TRUE(game.form().open());
    // This holds for counter 3 as well: the jump to row 27 belongs to Start, not to opening the
    // form.
    EXPECT_EQ(game.text("lblQuestion").toStdString(), questionText(0)) << "the title screen stands on row 0";

    game.click("cmdStart");
    // The expected log grows along with the game and is compared as a whole at the end, so an
    // extra, absent or misplaced call fails the test.
    CallLog expected{"setFile " + (game.folder() / "zedovuzu.au").string(), "play"};
    for (int n = 1; n <= 9; ++n) {
        // Question n stands on row startRow + n - 1: with startRow 27, question 1 is row 27 and
        // question 9 is row 35.
        const int row = startRow + n - 1;
        ASSERT_EQ(game.text("lblQuestion").toStdString(), questionText(row)) << "question " << n;
        EXPECT_EQ(game.text("lblA").toStdString(), "A " + std::to_string(row));
        EXPECT_EQ(game.text("lblD").toStdString(), "D " + std::to_string(row));
        game.click(button(cyclingLetter(row)));
        EXPECT_EQ(game.text("txtMoney"), ladder[std::size_t(n - 1)]);
        // The ninth answer brings the winning text whichever button gave it, and no "play"
        // follows, since no further question comes.
        expected.push_back("message " + (n == 9 ? winText : rightMessage(cyclingLetter(row))).toStdString());
        if (n < 9)
            expected.push_back("play");
    }
    expected.push_back("stop");
    EXPECT_EQ(game.log, expected);
    // The ninth question's row is startRow + 8. Moving on from it would show row 9 in the first
    // case and run off the table in the second.
    EXPECT_EQ(game.text("lblQuestion").toStdString(), questionText(startRow + 8)) << "no move after the win";
    EXPECT_EQ(game.closes(), 1);
    EXPECT_FALSE(game.form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sets, WonGame, testing::Values(WonGameCase{"0\r\n", 0}, WonGameCase{" 3 \r\n", 27}));

// One question number with the letter that is right for it; the test reaches that question by
// answering the earlier ones first.
struct LadderCase {
    int question;
    std::string letter;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << "question " << c.question << ", " << c.letter; }

class Ladder : public testing::TestWithParam<LadderCase> {};

// Guards against a ladder text, a button's message or the question shown behind the message
// being wrong for one question number or one button.
TEST_P(Ladder, RightAnswerSetsWinningsAndShowsTheButtonsMessage)
{
    const int n = GetParam().question;
    const std::string letter = GetParam().letter;
    // Only the row under test carries the chosen letter. The others hold "A", so cmdA gets the
    // game safely to question n; for n = 3 that means rows 0 and 1 are answered with A.
    GameHarness game(numberedQuestions(9, [&](int row) { return row == n - 1 ? letter : "A"; }));
    // A snapshot of the form taken while the message is open. It has to be copied there, because
    // by the time click() returns the form has moved on to the next question.
    struct Seen {
        QString money, countdown, question;
        bool timerRunning;
    } seen{};
    game.messages.whileOpen = [&](const QString&) {
        // Earlier answers open messages too, so the count picks out the nth. This relies on a
        // message being listed in shown before the hook is called.
        if (game.messages.shown.size() == std::size_t(n))
            seen = {game.text("txtMoney"), game.text("Label5"), game.text("lblQuestion"), game.timer()->isActive()};
    };
    game.start();
    for (int i = 1; i < n; ++i)
        game.click("cmdA");
    game.click(button(letter));

    ASSERT_EQ(game.messages.shown.size(), std::size_t(n));
    EXPECT_EQ(game.messages.shown.back(), n == 9 ? winText : rightMessage(letter));
    EXPECT_EQ(seen.money, ladder[std::size_t(n - 1)]);
    // The countdown is already back at "45" behind the message, but the timer stands still until
    // the message is closed.
    EXPECT_EQ(seen.countdown, "45");
    EXPECT_FALSE(seen.timerRunning);
    EXPECT_EQ(seen.question.toStdString(), questionText(n - 1)) << "the answered question stays while the message is open";
    if (n < 9) {
        // Rows count from 0 and questions from 1, so row n is the question after question n.
        EXPECT_EQ(game.text("lblQuestion").toStdString(), questionText(n));
        EXPECT_TRUE(game.timer()->isActive());
        EXPECT_EQ(game.closes(), 0);
    } else {
        EXPECT_EQ(game.closes(), 1);
    }
}

std::vector<LadderCase> ladderCases()
{
    // Nine questions times four buttons give 36 cases, so each ladder step is tried with each
    // button.
    std::vector<LadderCase> cases;
    for (int n = 1; n <= 9; ++n)
        for (const char* letter : {"A", "B", "C", "D"})
            cases.push_back({n, letter});
    return cases;
}

// The names come out as Q1A to Q9D. GoogleTest needs them to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(QuestionsAndButtons, Ladder, testing::ValuesIn(ladderCases()),
                         [](const auto& info) { return "Q" + std::to_string(info.param.question) + info.param.letter; });

// The stored answer is optional because a null cell differs from an empty one; neither may match a
// button.
struct ComparisonCase {
    const char* name;
    std::optional<std::string> stored;
    const char* clicked;
    bool right;
};

using test::PrintTo;

class Comparison : public testing::TestWithParam<ComparisonCase> {};

// Guards against a lenient comparison (case, blanks, null) and a wrong-answer message that does
// not quote the stored value as it is.
TEST_P(Comparison, OnlyTheExactUpperCaseLetterIsRight)
{
    const auto& c = GetParam();
    // All nine rows get the same stored value, so the first question already puts the comparison
    // to the test.
    GameHarness game(numberedQuestions(9, [&](int) { return c.stored; }));
    game.start();
    game.click(c.clicked);

    // A right and a wrong answer both open exactly one message; what follows it tells them apart.
    ASSERT_EQ(game.messages.shown.size(), 1u);
    if (c.right) {
        EXPECT_EQ(game.text("txtMoney"), "$100");
        EXPECT_EQ(game.closes(), 0);
    } else {
        // The stored value is quoted untouched, so " A" keeps its blank. Null and empty both quote
        // as nothing, which gives "the correct answer is . Please try again."
        EXPECT_EQ(game.messages.shown[0].toStdString(),
                  "I'm sorry, that selection is incorrect - the correct answer is " + c.stored.value_or("")
                      + ". Please try again.");
        EXPECT_EQ(game.text("txtMoney"), "$0");
        EXPECT_EQ(game.closes(), 1);
        EXPECT_EQ(game.log.back(), "stop");
    }
}

INSTANTIATE_TEST_SUITE_P(StoredLetters, Comparison,
                         testing::Values(ComparisonCase{"SameLetter", "C", "cmdC", true},
                                         ComparisonCase{"OtherLetter", "B", "cmdA", false},
                                         ComparisonCase{"LowerCase", "a", "cmdA", false},
                                         ComparisonCase{"BlankBefore", " A", "cmdA", false},
                                         ComparisonCase{"BlankAfter", "A ", "cmdA", false},
                                         ComparisonCase{"TwoLetters", "AB", "cmdA", false},
                                         ComparisonCase{"Empty", "", "cmdA", false},
                                         ComparisonCase{"Null", std::nullopt, "cmdA", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against Walk Away quoting anything but the box's text: the initial "$0", a ladder text,
// and text the player typed (markup and ampersands included).
TEST(WalkAway, QuotesWhatTheWinningsBoxShows)
{
    struct Case {
        int rightAnswers;
        const char* typed;
        QString expected;
    };
    // Four right answers reach "$1000", the fourth ladder text. In the last case the typed text
    // lands behind "$100", and the markup must come back as plain characters.
    for (const Case& c : {Case{0, nullptr, "$0"}, Case{4, nullptr, "$1000"}, Case{1, "<b>Tom & Jerry</b>", "$100<b>Tom & Jerry</b>"}}) {
        GameHarness game(numberedQuestions(9, [](int) { return "D"; }));
        game.start();
        for (int i = 0; i < c.rightAnswers; ++i)
            game.click("cmdD");
        if (c.typed) {
            auto* box = game.control<QLineEdit>("txtMoney");
            box->setFocus();
            // end(false) puts the cursor behind the text and drops any selection, so the typing
            // adds to the winnings instead of replacing them.
            box->end(false);
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
        }
        game.click("Command1");
        // Each right answer has opened a message of its own, and walking away adds one more.
        ASSERT_EQ(game.messages.shown.size(), std::size_t(c.rightAnswers + 1));
        EXPECT_EQ(game.messages.shown.back(), "Congratulations! You walked away with " + c.expected);
        EXPECT_EQ(game.closes(), 1);
        EXPECT_EQ(game.log.back(), "stop");
    }
}

// Guards against the title screen taking answers, or its close box asking anything or leaving sound.
TEST(TitleScreen, TakesNoAnswerAndClosesAtOnce)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    for (const char* name : {"cmdA", "cmdB", "cmdC", "cmdD", "Command1"}) {
        // The buttons are in view but disabled, so the clicks must leave both the messages and the
        // winnings as they were.
        EXPECT_FALSE(game.control(name)->isEnabled()) << name;
        EXPECT_TRUE(game.control(name)->isVisible()) << name;
        game.click(name);
    }
    EXPECT_TRUE(game.messages.shown.empty());
    EXPECT_EQ(game.text("txtMoney"), "$0");

    game.form().close();
    EXPECT_TRUE(game.messages.shown.empty());
    EXPECT_EQ(game.closes(), 1);
    // Opening the form names the sound file but plays nothing, and closing it still sends a stop.
    EXPECT_EQ(game.log, (CallLog{"setFile " + (game.folder() / "zedovuzu.au").string(), "stop"}));
}

// Guards against the start switching more or less than the title controls, or starting the
// countdown before the sound.
TEST(Start, SwitchesToTheGameScreen)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    // Starts out true so that a sound that never plays fails the test too, rather than passing
    // because the hook was not called.
    bool timerRunningAtPlay = true;
    // The hook reads the timer at the moment play is called, which shows the order of the two
    // starts; after start() returns both have happened.
    game.sound->onPlay = [&] { timerRunningAtPlay = game.timer()->isActive(); };
    game.start();
    for (const char* hidden : {"lblOne", "lblTwo", "lblThree", "lblFour", "shpOne", "cmdStart"})
        EXPECT_FALSE(game.control(hidden)->isVisible()) << hidden;
    for (const char* shown : {"lblQuestion", "Shape1", "Shape2", "Shape5", "lblA", "lblD", "Label5", "txtMoney"})
        EXPECT_TRUE(game.control(shown)->isVisible()) << shown;
    for (const char* enabled : {"cmdA", "cmdB", "cmdC", "cmdD", "Command1"})
        EXPECT_TRUE(game.control(enabled)->isEnabled()) << enabled;
    EXPECT_FALSE(timerRunningAtPlay);
    EXPECT_TRUE(game.timer()->isActive());
}

// The approach is run on an open title screen, and prepared is how many times the sound must have
// been prepared by then.
struct ApproachCase {
    const char* name;
    std::function<void(GameHarness&)> approach;
    int prepared;
};

class Approach : public testing::TestWithParam<ApproachCase> {};

// Guards against a title screen that loads the sound before anyone nears Start (paying for it at
// every launch), or a Start reached by pointer or keyboard with the sound still to load.
TEST_P(Approach, PreparesTheSoundOnceThePlayerNearsStart)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    // Qt delivers keyboard focus only in an active window, so the Tab case depends on this.
    // Activation also puts the focus in the winnings box, which alone must not prepare the sound.
    QApplication::setActiveWindow(&game.form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.form()));
    QTest::qWait(50);
    GetParam().approach(game);
    // Gives work that waits for the event loop time to run before the count is read; that matters
    // for the cases expecting 0 as much as for those expecting 1.
    QTest::qWait(50);
    EXPECT_EQ(game.sound->prepared, GetParam().prepared);
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "play"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TitleScreen, Approach,
    testing::Values(ApproachCase{"Untouched", [](GameHarness&) {}, 0},
                    ApproachCase{"PointerOverTheWinningsBox",
                                 [](GameHarness& game) { QTest::mouseMove(game.control("txtMoney")); }, 0},
                    ApproachCase{"PointerOverStart",
                                 [](GameHarness& game) {
                                     // Starting over another control makes the move onto Start a
                                     // real entry. The pointer then leaves and comes back, so a
                                     // sound prepared on each entry would count 2 instead of 1.
                                     QTest::mouseMove(game.control("txtMoney"));
                                     QTest::mouseMove(game.control("cmdStart"));
                                     QTest::mouseMove(game.control("txtMoney"));
                                     QTest::mouseMove(game.control("cmdStart"));
                                 },
                                 1},
                    ApproachCase{"TabToStart",
                                 [](GameHarness& game) {
                                     // The focus stands in the winnings box, and the answer
                                     // buttons and Command1 are still disabled, so one Tab passes
                                     // over them to Start.
                                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                                     // A failed ASSERT returns from this lambda only; the test
                                     // body goes on to check the count.
                                     ASSERT_EQ(QApplication::focusWidget(), game.control("cmdStart"));
                                 },
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against keys acting on the window: focus must start in the winnings box, Enter there
// must not press a button, and Tab must follow the tab indices.
TEST(Keyboard, FocusStartsInTheWinningsBoxAndTabFollowsTheIndices)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    QApplication::setActiveWindow(&game.form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.form()));
    EXPECT_EQ(QApplication::focusWidget(), game.control("txtMoney"));
    // Return and Escape must leave the title screen as it is, while the letter is ordinary input:
    // it is appended to the box, giving "$0A", and answers nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClicks(QApplication::focusWidget(), "A");
    EXPECT_TRUE(game.control("cmdStart")->isVisible());
    EXPECT_EQ(game.text("txtMoney"), "$0A");

    game.click("cmdStart");
    // The walk begins at cmdA, so six Tabs go once round the six enabled controls and must end on
    // cmdA again.
    game.control("cmdA")->setFocus();
    std::vector<QString> order;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (std::vector<QString>{"cmdB", "cmdC", "cmdD", "txtMoney", "Command1", "cmdA"}));
    EXPECT_TRUE(game.messages.shown.empty());
}

// One key press on one focused button, with the number of clicks it must cause: 1 or 0.
struct FocusedKeyCase {
    const char* name;
    const char* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

class FocusedKey : public testing::TestWithParam<FocusedKeyCase> {};

// Guards against Return or keypad Enter doing nothing on a focused button (only Space pressing
// it), and against Escape or a letter pressing one.
TEST_P(FocusedKey, PressesTheFocusedButtonOnlyForEnter)
{
    const auto& c = GetParam();
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    // The answer buttons are disabled until Start and could not take the focus. The string_view
    // compares the characters; comparing the two pointers would not be reliable.
    if (std::string_view(c.button) != "cmdStart")
        game.click("cmdStart");
    QApplication::setActiveWindow(&game.form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.form()));
    auto* target = game.control<QPushButton>(c.button);
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target);
    // Only the number of clicks is judged. The click still has its usual effect, so a press on an
    // answer button may end the game.
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keyClick(target, c.key, c.modifiers);
    EXPECT_EQ(clicked.count(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FocusedKey,
    testing::Values(FocusedKeyCase{"ReturnOnStart", "cmdStart", Qt::Key_Return, Qt::NoModifier, 1},
                    FocusedKeyCase{"KeypadEnterOnStart", "cmdStart", Qt::Key_Enter, Qt::KeypadModifier, 1},
                    FocusedKeyCase{"ReturnOnA", "cmdA", Qt::Key_Return, Qt::NoModifier, 1},
                    FocusedKeyCase{"KeypadEnterOnB", "cmdB", Qt::Key_Enter, Qt::KeypadModifier, 1},
                    FocusedKeyCase{"ReturnOnD", "cmdD", Qt::Key_Return, Qt::NoModifier, 1},
                    FocusedKeyCase{"ReturnOnWalkAway", "Command1", Qt::Key_Return, Qt::NoModifier, 1},
                    FocusedKeyCase{"SpaceOnC", "cmdC", Qt::Key_Space, Qt::NoModifier, 1},
                    FocusedKeyCase{"EscapeOnB", "cmdB", Qt::Key_Escape, Qt::NoModifier, 0},
                    FocusedKeyCase{"LetterOnB", "cmdB", Qt::Key_B, Qt::NoModifier, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against a held Return answering one question after another: the first press opens the
// answer's message, and the key's repeats must not press the button again behind it.
TEST(Keyboard, HeldReturnPressesTheButtonOnce)
{
    // With "B" right on each row, a repeat that got through would count as another right answer:
    // the box would show "$250" and a second message would be listed.
    GameHarness game(numberedQuestions(9, [](int) { return "B"; }));
    game.start();
    auto* target = game.control<QPushButton>("cmdB");
    target->setFocus();
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Return, QString(), Qt::NoModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the event as an auto-repeat, which is how Qt tells a held key
        // from a new press.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &again);
    }
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key_Return, QString(), Qt::NoModifier);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(game.text("txtMoney"), "$100");
    EXPECT_EQ(game.messages.shown, (std::vector<QString>{rightTextB}));
}

// Guards against a screen reader hearing stale answers: the buttons' names and descriptions must
// follow the row once it moves, and the countdown's name its seconds, reset and all.
TEST(ScreenReaderNames, FollowTheRowAndTheCountdown)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    // Before Start the name is the bare letter and the description is empty, so a screen reader
    // cannot give away the first question early.
    EXPECT_EQ(game.control("cmdB")->accessibleName(), "B") << "the answers are still covered";
    EXPECT_EQ(game.control("cmdB")->accessibleDescription(), "");
    EXPECT_EQ(game.control("Label5")->accessibleName(), "Timer: 45 seconds left");

    game.click("cmdStart");
    EXPECT_EQ(game.control("cmdB")->accessibleName(), QString::fromStdString("B: " + cellText("B", 0)));
    EXPECT_EQ(game.control("cmdB")->accessibleDescription(), QString::fromStdString(questionText(0)));
    // 44 ticks take the count from 45 to 1, the one value that needs the singular "second".
    for (int tick = 0; tick < 44; ++tick)
        game.form().Timer1_Timer();
    EXPECT_EQ(game.control("Label5")->accessibleName(), "Timer: 1 second left");

    // A is the right answer to row 0, so the game moves to row 1 and the countdown goes back to
    // 45; both names must follow without another tick.
    game.click("cmdA");
    EXPECT_EQ(game.control("Label5")->accessibleName(), "Timer: 45 seconds left");
    EXPECT_EQ(game.control("cmdD")->accessibleName(), QString::fromStdString("D: " + cellText("D", 1)));
    EXPECT_EQ(game.control("cmdD")->accessibleDescription(), QString::fromStdString(questionText(1)));
}

// Guards against a store that failed to open stopping the title screen, or Start changing the
// window before it fails.
TEST(StoreOpenFailure, ShowsTheEngineMessageThenStartEndsTheProgram)
{
    // Passing no table stands for a store that cannot be opened, unlike an empty table, which
    // opens but has no rows.
    GameHarness game(std::nullopt);
    ASSERT_TRUE(game.form().open());
    ASSERT_EQ(game.messages.shown.size(), 1u);
    EXPECT_TRUE(game.messages.shown[0].contains("data.dat")) << game.messages.shown[0].toStdString();
    EXPECT_FALSE(game.messages.parentVisible[0]) << "the message comes before the window shows";
    EXPECT_TRUE(game.form().isVisible());
    // With no row to show, the labels keep the texts they were designed with.
    EXPECT_EQ(game.text("lblQuestion"), "Question");
    EXPECT_EQ(game.text("lblA"), "A");

    game.click("cmdStart");
    ASSERT_EQ(game.fatal.reports.size(), 1u);
    EXPECT_EQ(game.fatal.reports[0], noCurrentRecord(game));
    // The title controls are still in place, so Start has to find out that there is no row before
    // it switches anything.
    EXPECT_TRUE(game.control("lblOne")->isVisible());
    EXPECT_TRUE(game.control("shpOne")->isVisible());
    EXPECT_TRUE(game.control("cmdStart")->isVisible());
    EXPECT_FALSE(game.control("cmdA")->isEnabled());
    EXPECT_FALSE(game.timer()->isActive());
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "play"), 0);
    EXPECT_EQ(game.log.back(), "fatal " + noCurrentRecord(game).toStdString()) << "the sound stops before the report";
    // The entry before the last. The report must come last with the stop directly ahead of it, so
    // no sound runs on behind the report.
    EXPECT_EQ(game.log.end()[-2], "stop");
}

// Guards against a load failure letting the window show or the store open.
TEST(LoadFailure, MissingCounterFileEndsBeforeTheWindowShows)
{
    GameHarness game(numberedQuestions(36, cyclingLetter));
    // The file is removed after the harness is built but before open(), which is the call that
    // needs it.
    std::filesystem::remove(game.folder() / "data2.dat");
    EXPECT_FALSE(game.form().open());
    ASSERT_EQ(game.fatal.reports.size(), 1u);
    EXPECT_TRUE(game.fatal.reports[0].contains("data2.dat")) << game.fatal.reports[0].toStdString();
    EXPECT_FALSE(game.form().isVisible());
    EXPECT_TRUE(game.messages.shown.empty());
    // Row 0 would have replaced this design text, so finding it unchanged shows that no question
    // was loaded.
    EXPECT_EQ(game.text("lblQuestion"), "Question") << "the store never opened";
}

// Counter 3 starts at row 27. With 30 rows only 27, 28 and 29 exist, so three answers succeed;
// with 20 rows there is no first question at all.
struct ShortTableCase {
    const char* name;
    int rows;
    const char* counter;
    int rightAnswersBeforeFailure;
};

class ShortTable : public testing::TestWithParam<ShortTableCase> {};

// Guards against a set running past the end of the table being played on, or failing quietly.
TEST_P(ShortTable, AnswerWithoutARowEndsTheProgram)
{
    const auto& c = GetParam();
    GameHarness game(numberedQuestions(c.rows, [](int) { return "B"; }), c.counter);
    game.start();
    for (int i = 0; i < c.rightAnswersBeforeFailure; ++i)
        game.click("cmdB");
    // Running past the end is not reported at the move itself. After the third right answer, or
    // after Start in the second case, the form waits without a row until the next answer.
    EXPECT_TRUE(game.fatal.reports.empty());
    EXPECT_EQ(game.text("txtMoney"), c.rightAnswersBeforeFailure ? ladder[std::size_t(c.rightAnswersBeforeFailure - 1)] : "$0");

    game.click("cmdB");
    ASSERT_EQ(game.fatal.reports.size(), 1u);
    EXPECT_EQ(game.fatal.reports[0], noCurrentRecord(game));
    // The failing answer is not judged, so it adds no message to those of the right answers.
    EXPECT_EQ(game.messages.shown.size(), std::size_t(c.rightAnswersBeforeFailure));
    EXPECT_FALSE(game.timer()->isActive());
    // Walking away and a timer tick would normally open a message or change the countdown; after
    // the report neither may do so.
    game.click("Command1");
    game.form().Timer1_Timer();
    EXPECT_EQ(game.fatal.reports.size(), 1u) << "nothing acts after the report";
    EXPECT_EQ(game.messages.shown.size(), std::size_t(c.rightAnswersBeforeFailure));
}

INSTANTIATE_TEST_SUITE_P(Tables, ShortTable,
                         testing::Values(ShortTableCase{"RunsOutAfterThree", 30, "3\r\n", 3},
                                         ShortTableCase{"SetBeyondTheEnd", 20, "3\r\n", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against Start on an empty table carrying on without a row.
TEST(ShortTable, EmptyTableEndsTheProgramAtStart)
{
    // An empty table fails at Start already, whereas a set that begins beyond the last row of a
    // filled table fails only at the first answer.
    GameHarness game(std::vector<QuestionRow>{});
    game.start();
    ASSERT_EQ(game.fatal.reports.size(), 1u);
    EXPECT_EQ(game.fatal.reports[0], noCurrentRecord(game));
    EXPECT_TRUE(game.control("cmdStart")->isVisible());
}

} // namespace
} // namespace quiz::test
