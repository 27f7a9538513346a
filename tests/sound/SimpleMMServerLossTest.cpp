// The sound server going away mid-game must leave the game running and the player silent.
#include "EventLoop.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "PrivateSoundServer.h"
#include "SimpleMM.h"
#include "SoundFixtures.h"
#include "TemporaryFolder.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quiz;
using namespace quiz::test;

namespace {

struct LossCase {
    const char* name;
    bool playing; // whether the sound still plays when the server goes
};

using test::PrintTo;

class SimpleMMServerLossTest : public ::testing::TestWithParam<LossCase> {
protected:
    void SetUp() override
    {
        // Qt keeps one connection to the sound server per process, and once lost it stays lost.
        static bool serverUsed = false;
        if (serverUsed)
            GTEST_SKIP() << "needs a process of its own (ctest runs each case alone)";
        serverUsed = true;
    }
};

// A lost server that hangs a later call, crashes, or warns on every call or not at all.
TEST_P(SimpleMMServerLossTest, WarnsOnceAndStaysSilent)
{
    PrivateSoundServer server;
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server.address()));
    const TemporaryFolder folder;
    const auto path = folder / "server-loss.au";
    writeFile(path, auBytes(AuEncoding::Pcm16, 22050, 1, bigEndian16(noise(22050 * 3, 9000, 5))));

    WarningLog log("quiz.sound");
    SimpleMM player;
    player.setFile(path);
    player.play();
    runEventsFor(300);
    if (!GetParam().playing)
        player.stop();
    runEventsFor(100);
    ASSERT_TRUE(log.warnings().isEmpty()) << log.warnings().join(" | ").toStdString();

    server.kill();
    runEventsFor(500);
    player.play();
    runEventsFor(200);
    player.stop();
    player.play();
    runEventsFor(200);
    player.stop();

    ASSERT_EQ(log.warnings().size(), 1) << log.warnings().join(" | ").toStdString();
    EXPECT_TRUE(log.warnings().front().contains("audio output")) << log.warnings().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moments, SimpleMMServerLossTest,
                         ::testing::Values(LossCase{"WhilePlaying", true}, LossCase{"WhileStopped", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
