#include "GameWindow.h"

#include "FileBytes.h"
#include "RunProgram.h"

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
};

// Starts `program` as the player, from a working folder of nobody's.
std::unique_ptr<QProcess> startAs(const fs::path& program, const Player& player)
{
    QStringList arguments;
    if (::getuid() == 0)
        arguments = {"setpriv", "--reuid=" + QString::number(player.uid), "--regid=" + QString::number(player.uid),
                     "--clear-groups", "--"};
    arguments << QString::fromStdString(program.string());
    // The player's home decides where their data folder is; the test's own XDG folders are not theirs.
    QProcessEnvironment environment = environmentWithout("XDG_");
    environment.insert("HOME", QString::fromStdString(player.home.path().string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(player.runtime().string()));
    auto game = std::make_unique<QProcess>();
    game->setProcessEnvironment(environment);
    game->setWorkingDirectory("/");
    game->setProcessChannelMode(QProcess::ForwardedChannels);
    startProgram(*game, arguments.takeFirst(), arguments);
    return game;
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

} // namespace
} // namespace quiz::test
