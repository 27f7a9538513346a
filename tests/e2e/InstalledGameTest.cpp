#include "GameWindow.h"

#include "FileBytes.h"
#include "QtProcess.h"

#include "QuestionStore.h"

#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms openFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Someone who plays the game: their own home and, when these tests run as root, their own user
// id, so that the installed files are not theirs to write.
struct Player {
    explicit Player(uid_t id) : uid(id)
    {
        fs::permissions(home.path(), openFolder);
        fs::create_directory(runtime());
        fs::permissions(runtime(), fs::perms::owner_all);
        if (::getuid() == 0 && (::chown(home.path().c_str(), uid, uid) != 0 || ::chown(runtime().c_str(), uid, uid) != 0))
            throw std::runtime_error("cannot give the player a home");
    }
    fs::path counter() const { return home / ".local/share/Quiztycoon/quiztycoon/data2.dat"; }
    fs::path runtime() const { return home / "runtime"; }

    uid_t uid;
    TemporaryFolder home;
    std::optional<std::string> dataHome;   // XDG_DATA_HOME, none by default
    fs::path workingFolder = "/";          // nobody's
};

// The command line that runs `argv` as the player.
std::vector<std::string> asPlayer(const Player& player, const std::vector<std::string>& argv)
{
    std::vector<std::string> command;
    if (::getuid() == 0)
        command = {"setpriv", "--reuid=" + std::to_string(player.uid), "--regid=" + std::to_string(player.uid),
                   "--clear-groups", "--"};
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

// A process set up to run as the player does, from the player's working folder.
std::unique_ptr<QProcess> playerProcess(const Player& player)
{
    // The player's home decides where their data folder is; the test's own XDG folders are not theirs.
    QProcessEnvironment environment = environmentWithout("XDG_");
    environment.insert("HOME", QString::fromStdString(player.home.path().string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(player.runtime().string()));
    if (player.dataHome)
        environment.insert("XDG_DATA_HOME", QString::fromStdString(*player.dataHome));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(QString::fromStdString(player.workingFolder.string()));
    return process;
}

// Starts `program` as the player.
std::unique_ptr<QProcess> startAs(const fs::path& program, const Player& player)
{
    QStringList arguments;
    for (const std::string& argument : asPlayer(player, {program.string()}))
        arguments << QString::fromStdString(argument);
    auto game = playerProcess(player);
    game->setProcessChannelMode(QProcess::ForwardedChannels);
    startProgram(*game, arguments.takeFirst(), arguments);
    return game;
}

// Runs `argv` as the player to its end.
ProcessOutput runAs(const Player& player, const std::vector<std::string>& argv)
{
    const auto process = playerProcess(player);
    return runProgram(*process, asPlayer(player, argv), 60s);
}


// Starts `program` as the player, waits for its window and closes it as the close box does.
// Returns the title screen as it showed, or an empty image when no window came.
QImage launchAndClose(const fs::path& program, const Player& player)
{
    const auto game = startAs(program, player);
    const auto window = Desktop::waitForWindow(game->processId(), gameWindowName, 20s);
    if (!window)
        return {};
    QImage title;
    waitUntil([&] { return (title = Desktop::grab(*window)).pixelColor(5, 300) == QColor(0, 0, 255); }, 5s);
    Desktop::requestClose(*window);
    EXPECT_EQ(waitForExit(*game, 10s), 0) << "closing the title screen ends the game";
    return title;
}

// The build's install rules, carried out into a folder of its own as a package manager would
// lay them out; owned by root when these tests run as root, made read-only otherwise.
struct Installed {
    Installed()
    {
        fs::permissions(destination.path(), openFolder);
        QProcess cmake;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESTDIR", QString::fromStdString(destination.path().string()));
        cmake.setProcessEnvironment(environment);
        const ProcessOutput install = runProgram(cmake, {QUIZ_CMAKE, "--install", QUIZ_BUILD_DIR, "--prefix", "/usr"}, 60s);
        if (install.exitStatus != 0)
            throw std::runtime_error("cmake --install failed: " + install.err);
        if (::getuid() != 0)
            fs::permissions(programFolder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
    }
    ~Installed() { fs::permissions(programFolder(), fs::perms::owner_all, fs::perm_options::add); }

    fs::path usr() const { return destination / "usr"; }
    fs::path programFolder() const { return usr() / "lib/games/quiztycoon"; }

    TemporaryFolder destination;
};

// The right letter of row `row` of the question file, read as the game reads it.
char rightLetter(const fs::path& questions, int row)
{
    QuestionStore store;
    store.setDatabaseName(questions);
    store.setRecordSource("Questions");
    store.open();
    store.Move(row);
    return store.storedLetter().text.at(0);
}

// Starts the game as the player, starts a game and answers its first question wrong on purpose:
// the message names the right letter of the question on screen, which tells whose it is.
void expectFirstRightLetter(const fs::path& program, const Player& player, char right)
{
    const auto game = startAs(program, player);
    const auto window = Desktop::waitForWindow(game->processId(), gameWindowName, 20s);
    ASSERT_TRUE(window) << "the game shows no window";
    ASSERT_TRUE(waitUntil([&] { return Desktop::grab(*window).pixelColor(5, 300) == QColor(0, 0, 255); }, 20s));
    Desktop::click(*window, startButton);
    ASSERT_TRUE(waitUntil([&] { return showsGameScreen(Desktop::grab(*window)); }, 20s));
    Desktop::click(*window, answerButton(right == 'A' ? 'B' : 'A'));
    const QString wrong = "I'm sorry, that selection is incorrect - the correct answer is %1. Please try again.";
    answerMessage(game->processId(), wrong.arg(right));
    EXPECT_EQ(waitForExit(*game, 10s), 0);
}

// Two launches from a counter at set 0, the first after the player's use of their own questions,
// the second after use --shipped: the first question on screen is theirs, then the shipped one.
// Their questions all have a right letter that neither shipped question has.
void playOwnThenShipped(const fs::path& tool, const fs::path& program, const fs::path& shipped, const Player& player,
                        const fs::path& whereTheyGo)
{
    const char shippedFirst = rightLetter(shipped, 0);
    const char shippedSecond = rightLetter(shipped, 9);
    char own = 'A';
    while (own == shippedFirst || own == shippedSecond)
        ++own;
    std::string csv = "Question,A,B,C,D,Answer\r\n";
    for (int row = 1; row <= 36; ++row)
        csv += "Own question " + std::to_string(row) + "?,a,b,c,d," + own + "\r\n";
    const fs::path mine = player.home / "my-questions.csv";
    writeFile(mine, csv);

    const ProcessOutput used = runAs(player, {tool.string(), "use", mine.string()});
    ASSERT_EQ(used.exitStatus, 0) << used.err;
    EXPECT_NE(used.out.find(whereTheyGo.string() + ": 36 questions written"), std::string::npos) << used.out;
    EXPECT_NE(used.out.find("set 0, rows 1 to 9"), std::string::npos) << used.out;
    expectFirstRightLetter(program, player, own);
    if (testing::Test::HasFatalFailure())
        return;

    const ProcessOutput back = runAs(player, {tool.string(), "use", "--shipped"});
    ASSERT_EQ(back.exitStatus, 0) << back.err;
    EXPECT_NE(back.out.find("set 1, rows 10 to 18"), std::string::npos) << back.out;
    expectFirstRightLetter(program, player, shippedSecond);
}

const uid_t firstPlayerId = ::getuid() == 0 ? 65534 : ::getuid();
const uid_t secondPlayerId = ::getuid() == 0 ? 65533 : ::getuid();

// Guards against an installed copy that greets its players with a write error instead of the
// title screen, players sharing (or writing) the installed counter, and a cycle that runs
// differently from a player's own counter.
TEST(InstalledGame, EachPlayerPlaysTheirOwnRotation)
{
    const Installed installed;
    const fs::path link = installed.usr() / "games/quiztycoon";
    ASSERT_TRUE(fs::is_symlink(link)) << "the game is reached through a link on the PATH";
    const auto filesBefore = namesIn(installed.programFolder());
    const Player first(firstPlayerId);
    const Player second(secondPlayerId);

    const QImage title = launchAndClose(link, first);
    ASSERT_FALSE(title.isNull()) << "the installed game shows no window";
    EXPECT_EQ(title.size(), QSize(792, 573));
    EXPECT_EQ(title.pixelColor(insideAnswerBoxA), QColor(0, 0, 0)) << "the title screen covers the answers";
    EXPECT_EQ(readFile(first.counter()), " 1 \r\n");

    for (const char* expected : {" 2 \r\n", " 3 \r\n"}) {
        ASSERT_FALSE(launchAndClose(link, first).isNull());
        EXPECT_EQ(readFile(first.counter()), expected);
    }
    ASSERT_FALSE(launchAndClose(link, second).isNull());
    EXPECT_EQ(readFile(second.counter()), " 1 \r\n") << "the second player starts at set 0";
    for (const char* expected : {" 4 \r\n", "0\r\n", " 1 \r\n"}) {
        ASSERT_FALSE(launchAndClose(link, first).isNull());
        EXPECT_EQ(readFile(first.counter()), expected);
    }
    EXPECT_EQ(readFile(second.counter()), " 1 \r\n");
    EXPECT_EQ(readFile(installed.programFolder() / "data2.dat"), "0\r\n");
    EXPECT_EQ(namesIn(installed.programFolder()), filesBefore);
}

// Guards against root, who may write the installed folder, rewriting the package's own data2.dat
// (the package manager's check flags it, and new players start from root's number), and against a
// relative XDG_DATA_HOME, which moved the counter with each working folder.
TEST(InstalledGame, RootCountsInTheirOwnDataFolderToo)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "root's launches are what this guards; run as root to check them";
    const Installed installed;
    const fs::path link = installed.usr() / "games/quiztycoon";
    const auto filesBefore = namesIn(installed.programFolder());
    Player self(::getuid());
    self.dataHome = "share";
    self.workingFolder = self.home / "elsewhere";
    fs::create_directory(self.workingFolder);

    for (const char* expected : {" 1 \r\n", " 2 \r\n"}) {
        ASSERT_FALSE(launchAndClose(link, self).isNull());
        EXPECT_EQ(readFile(self.counter()), expected);
    }
    EXPECT_FALSE(fs::exists(self.workingFolder / "share")) << "the relative XDG_DATA_HOME was taken";
    EXPECT_EQ(readFile(installed.programFolder() / "data2.dat"), "0\r\n");
    EXPECT_EQ(namesIn(installed.programFolder()), filesBefore);
}

// Guards against a player of the installed copy who cannot play their own questions (use writing
// where the game does not look, or into the program folder), and use --shipped leaving them in play.
TEST(InstalledGame, PlayerPlaysTheirOwnQuestionsUntilUseShipped)
{
    const Installed installed;
    const auto filesBefore = namesIn(installed.programFolder());
    const Player player(firstPlayerId);
    ASSERT_TRUE(fs::is_symlink(installed.usr() / "bin/quiztycoon-questions")) << "the tool is reached through a link";
    playOwnThenShipped(installed.usr() / "bin/quiztycoon-questions", installed.usr() / "games/quiztycoon",
                       installed.programFolder() / "data.dat", player,
                       player.home / ".local/share/Quiztycoon/quiztycoon/data.dat");
    EXPECT_FALSE(fs::exists(player.home / ".local/share/Quiztycoon/quiztycoon/data.dat"));
    EXPECT_EQ(namesIn(installed.programFolder()), filesBefore);
    EXPECT_EQ(readFile(installed.programFolder() / "data2.dat"), "0\r\n");
}

// Guards against a menu entry whose program or icon is not where the package puts them.
TEST(InstalledGame, DesktopEntryFindsTheGameAndItsIcon)
{
    const Installed installed;
    const fs::path entry = installed.usr() / "share/applications" / (std::string(QUIZ_APP_ID) + ".desktop");
    QSettings desktop(QString::fromStdString(entry.string()), QSettings::IniFormat);
    desktop.beginGroup("Desktop Entry");
    EXPECT_EQ(desktop.value("Name").toString(), "Want To Be A Quiztycoon?");
    const std::string exec = desktop.value("Exec").toString().toStdString();
    EXPECT_TRUE(fs::exists(installed.usr() / "games" / exec)) << exec << " is not on the PATH";
    const std::string icon = desktop.value("Icon").toString().toStdString();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QImage image(QString::fromStdString(
            (installed.usr() / "share/icons/hicolor" / folder / "apps" / (icon + ".png")).string()));
        EXPECT_EQ(image.size(), QSize(size, size)) << "no " << folder << " icon named " << icon;
    }
    EXPECT_TRUE(fs::exists(installed.usr() / "share/metainfo" / (std::string(QUIZ_APP_ID) + ".metainfo.xml")));
}

// Guards against the portable archive missing a file the game needs, its counter moving to the
// player's data folder although the unpacked folder is the player's own, or a read-only
// data2.dat there being worked around instead of reported.
TEST(PortableFolder, PlaysWhereItIsUnpackedWithItsOwnCounter)
{
    const TemporaryFolder unpacked;
    const ProcessOutput tar = runProgram({"tar", "-xzf", QUIZ_PORTABLE_ARCHIVE, "-C", unpacked.path().string()}, 60s);
    ASSERT_EQ(tar.exitStatus, 0) << tar.err;
    const fs::path folder = unpacked / ("quiztycoon-" QUIZ_VERSION);
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"LICENSE", "README", "data.dat", "data2.dat", "quiztycoon",
                                                          "quiztycoon-questions", "quiztycoon-sound.so", "zedovuzu.au"}));
    const Player owner(::getuid());

    for (const char* expected : {" 1 \r\n", " 2 \r\n"}) {
        ASSERT_FALSE(launchAndClose(folder / "quiztycoon", owner).isNull());
        EXPECT_EQ(readFile(folder / "data2.dat"), expected);
    }

    // A read-only data2.dat in a folder the player may write is an error, as it always was.
    fs::permissions(folder / "data2.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto game = startAs(folder / "quiztycoon", owner);
    const auto box = Desktop::waitForWindow(game->processId(), messageName, 20s);
    ASSERT_TRUE(box) << "no error for the read-only data2.dat";
    EXPECT_FALSE(Desktop::findWindow(game->processId(), gameWindowName)) << "no game window";
    Desktop::requestClose(*box);
    EXPECT_EQ(waitForExit(*game, 10s), 1);
    EXPECT_EQ(readFile(folder / "data2.dat"), " 2 \r\n");
    EXPECT_FALSE(fs::exists(owner.home / ".local/share/Quiztycoon")) << "the folder's own counter is used";
}

// Guards against use in the portable folder putting the questions anywhere but beside the game,
// and use --shipped not bringing the questions the folder came with back.
TEST(PortableFolder, PlaysTheOwnQuestionsBesideItUntilUseShipped)
{
    const TemporaryFolder unpacked;
    const ProcessOutput tar = runProgram({"tar", "-xzf", QUIZ_PORTABLE_ARCHIVE, "-C", unpacked.path().string()}, 60s);
    ASSERT_EQ(tar.exitStatus, 0) << tar.err;
    const fs::path folder = unpacked / ("quiztycoon-" QUIZ_VERSION);
    const std::string shipped = readFile(folder / "data.dat");
    const Player owner(::getuid());
    playOwnThenShipped(folder / "quiztycoon-questions", folder / "quiztycoon", folder / "data.dat", owner,
                       folder / "data.dat");
    EXPECT_EQ(readFile(folder / "data.dat"), shipped);
    EXPECT_FALSE(fs::exists(owner.home / ".local/share/Quiztycoon")) << "the folder's own files are used";
}

} // namespace
} // namespace quiz::test
