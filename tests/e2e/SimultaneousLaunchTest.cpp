#include "GameWindow.h"

#include "FileBytes.h"
#include "NamedCase.h"
#include "PlayerFiles.h"
#include "QtProcess.h"
#include "TemporaryFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

constexpr int pairsPerCase = 30;
// Where the question shows on the game screen: lblQuestion, in the window's pixels.
const QRect questionArea(40, 112, 705, 25);

// The counter after `launches` launches one after the other from the reset form.
std::string counterAfter(int launches)
{
    const int number = launches % 5;
    return number == 0 ? "0\r\n" : " " + std::to_string(number) + " \r\n";
}

// The set that the launch reading the counter after `launches` launches plays: 4 plays set 0.
int setPlayedAfter(int launches)
{
    return launches % 5 == 4 ? 0 : launches % 5;
}

// One copy of the game that every launch of a test shares, with the counter in its folder or,
// marked as an installed copy, in the player's own data folder under `home`.
struct SharedGame {
    explicit SharedGame(bool installedCopy) : installed(installedCopy)
    {
        copyProgramInto(folder.path());
        writeFile(folder / "data2.dat", "0\r\n");
        if (installedCopy)
            writeFile(folder / installedMarkName, "laid out by the install rules\n");
    }
    fs::path playerFolder() const { return home / ".local/share/Quiztycoon"; }
    fs::path counter() const { return installed ? playerFolder() / "quiztycoon/data2.dat" : folder / "data2.dat"; }

    std::unique_ptr<QProcess> launch() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_DATA_HOME");
        environment.insert("HOME", QString::fromStdString(home.path().string()));
        auto game = std::make_unique<QProcess>();
        game->setProcessEnvironment(environment);
        game->setWorkingDirectory("/");
        game->setProcessChannelMode(QProcess::ForwardedChannels);
        startProgram(*game, QString::fromStdString((folder / "quiztycoon").string()), {});
        return game;
    }

    bool installed;
    TemporaryFolder folder;
    TemporaryFolder home;
};

// Starts the game on `window`, raised above the other, and returns its first question as it
// shows; then closes the window.
QImage firstQuestion(QProcess& game, WId window)
{
    Desktop::raise(window);
    Desktop::click(window, startButton);
    QImage screen;
    EXPECT_TRUE(waitUntil([&] { return showsGameScreen(screen = Desktop::grab(window)); }, 10s)) << "no game screen";
    Desktop::requestClose(window);
    EXPECT_EQ(waitForExit(game, 10s), 0);
    return screen.copy(questionArea);
}

struct PairCase {
    const char* name;
    bool installedCopy;
    bool firstLaunches;
};

using quiz::test::PrintTo;

class LaunchPairs : public testing::TestWithParam<PairCase> {};

// Guards against two launches started together (a double-click does it) reading one number: both
// would play one set and the counter move once. Two launches together must play the sets of two
// launches one after the other (set 0 twice only where the cycle itself plays it twice) and leave
// the counter two steps on, beside the program and in the player's own folder, and there also when
// both are the player's first.
TEST_P(LaunchPairs, PlayTheSetsOfTwoSuccessiveLaunches)
{
    const SharedGame shared(GetParam().installedCopy);
    int launches = 0;
    int advancedByTwo = 0;
    for (int pair = 0; pair < pairsPerCase; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair) + ", " + std::to_string(launches) + " launches before it");
        if (GetParam().firstLaunches) {
            fs::remove_all(shared.playerFolder());
            launches = 0;
        }
        const auto first = shared.launch();
        const auto second = shared.launch();
        const auto firstWindow = Desktop::waitForWindow(first->processId(), gameWindowName, 20s);
        const auto secondWindow = Desktop::waitForWindow(second->processId(), gameWindowName, 20s);
        ASSERT_TRUE(firstWindow && secondWindow) << "a launch showed no window";

        const std::string counter = readFile(shared.counter());
        EXPECT_EQ(counter, counterAfter(launches + 2));
        advancedByTwo += counter == counterAfter(launches + 2);
        const QImage firstSet = firstQuestion(*first, *firstWindow);
        const QImage secondSet = firstQuestion(*second, *secondWindow);
        EXPECT_EQ(firstSet == secondSet, setPlayedAfter(launches) == setPlayedAfter(launches + 1))
            << "sets " << setPlayedAfter(launches) << " and " << setPlayedAfter(launches + 1) << " were due";
        if (HasFatalFailure())
            return;
        launches += 2;
    }
    std::cout << GetParam().name << ": " << pairsPerCase << " pairs, " << advancedByTwo << " advanced by two\n";
    EXPECT_EQ(readFile(shared.folder / "data2.dat"), GetParam().installedCopy ? "0\r\n" : counterAfter(launches));
}

INSTANTIATE_TEST_SUITE_P(Counters, LaunchPairs,
                         testing::Values(PairCase{"BesideTheProgram", false, false},
                                         PairCase{"PlayersOwn", true, false},
                                         PairCase{"PlayersFirstLaunches", true, true}),
                         [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz::test
