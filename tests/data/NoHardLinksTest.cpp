#include "PlayerFiles.h"
#include "QuestionSetCounter.h"

#include "FileBytes.h"
#include "ForkedLaunches.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace quiz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::readFile;
using test::runProgram;
using test::TemporaryFolder;
using test::writeFile;

// An exFAT file system in an image of its own, mounted through FUSE as a memory stick would be:
// no hard links, and no rename that refuses to replace. Mounting takes root and a loop device;
// reason() says what was missing when mounted() is false.
class ExfatMount {
public:
    ExfatMount()
    {
        if (::getuid() != 0) {
            m_reason = "mounting takes root";
            return;
        }
        const fs::path image = m_folder / "exfat.img";
        fs::resize_file((writeFile(image, ""), image), 8 << 20);
        fs::create_directory(mountPoint());
        if (!run({"mkfs.exfat", image.string()}))
            return;
        const auto loop = run({"losetup", "--find", "--show", image.string()});
        if (!loop)
            return;
        m_device = loop->substr(0, loop->find('\n'));
        m_mounted = run({"mount.exfat-fuse", *m_device, mountPoint().string()}).has_value();
    }
    ~ExfatMount()
    {
        if (m_mounted)
            run({"umount", mountPoint().string()});
        if (m_device)
            run({"losetup", "--detach", *m_device});
    }
    ExfatMount(const ExfatMount&) = delete;
    ExfatMount& operator=(const ExfatMount&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& reason() const { return m_reason; }
    fs::path mountPoint() const { return m_folder / "mounted"; }

private:
    // The program's output, or nullopt (and the reason) when it could not run or failed.
    std::optional<std::string> run(const std::vector<std::string>& argv)
    {
        try {
            const test::ProcessOutput result = runProgram(argv, 30s);
            if (result.exitStatus == 0)
                return result.out;
            m_reason = argv.front() + " failed: " + result.err;
        } catch (const std::exception& e) {
            m_reason = e.what();
        }
        return std::nullopt;
    }

    TemporaryFolder m_folder;
    std::optional<std::string> m_device;
    bool m_mounted = false;
    std::string m_reason;
};

// Guards against a player whose data folder lies on a file system without hard links never
// getting a counter ("Operation not permitted" at every launch), and against two first launches
// there both seeding it, the second replacing the counter that the first had already rotated.
TEST(NoHardLinks, FirstLaunchesTogetherSeedThePlayersCounterOnce)
{
    const ExfatMount exfat;
    if (!exfat.mounted())
        GTEST_SKIP() << "no exFAT file system to play on: " << exfat.reason();
    writeFile(exfat.mountPoint() / "a", "a");
    ASSERT_NE(::link((exfat.mountPoint() / "a").c_str(), (exfat.mountPoint() / "b").c_str()), 0);
    ASSERT_EQ(errno, EPERM) << "the file system has hard links: this test would test nothing";
    fs::remove(exfat.mountPoint() / "a");

    const TemporaryFolder program;
    writeFile(program / "data2.dat", "0\r\n");
    writeFile(program / installedMarkName, "");
    const fs::path player = exfat.mountPoint() / "Quiztycoon" / "quiztycoon";
    for (int pair = 0; pair < 10; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        fs::remove_all(exfat.mountPoint() / "Quiztycoon");

        const std::vector<std::int16_t> rows =
            test::rotateTogether(2, 1,
                                 [&] { return rotateQuestionSet(PlayerFiles(program.path(), player).counter()); });

        EXPECT_EQ(rows, (std::vector<std::int16_t>{0, 9}));
        EXPECT_EQ(readFile(player / "data2.dat"), " 2 \r\n");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(player))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"data2.dat"});
    }
    EXPECT_EQ(readFile(program / "data2.dat"), "0\r\n");
}

} // namespace
} // namespace quiz
