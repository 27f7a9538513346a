// A sound that cannot play must never end or hold up the game: one warning, then silence.
#include "EventLoop.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "SimpleMM.h"
#include "SoundFixtures.h"
#include "TemporaryFolder.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

using namespace quiz;
using namespace quiz::test;

namespace {

struct FailureCase {
    const char* name;
    std::optional<std::string> bytes; // none: the file does not exist
    const char* warningNames;         // what the warning must mention; empty: the file's name
};

using test::PrintTo;

const std::string goodSound = auBytes(AuEncoding::Pcm16, 8000, 1, bigEndian16(noise(8000, 9000, 3)));

class SimpleMMFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    // Nothing listens there, so the machine has no sound server at all.
    static void SetUpTestSuite() { qputenv("PULSE_SERVER", "unix:/nonexistent/quiz-no-sound-server"); }
};

// A failure that throws, blocks, warns on every call or not at all.
TEST_P(SimpleMMFailureTest, WarnsOnceAndStaysSilent)
{
    const FailureCase& c = GetParam();
    const TemporaryFolder folder;
    const auto path = folder / (std::string("failure-") + c.name + ".au");
    if (c.bytes)
        writeFile(path, *c.bytes);

    WarningLog log("quiz.sound");
    SimpleMM player;
    const auto start = std::chrono::steady_clock::now();
    player.setFile(path);
    player.play();
    player.stop();
    player.play();
    const auto calls = std::chrono::steady_clock::now() - start;
    runEventsFor(300);
    player.play();
    player.stop();
    std::printf("[ figures  ] %s: setFile, play, stop, play took %.2f ms\n", c.name,
                std::chrono::duration<double, std::milli>(calls).count());

    ASSERT_EQ(log.warnings().size(), 1) << log.warnings().join(" | ").toStdString();
    const QString expected = *c.warningNames ? QString::fromUtf8(c.warningNames)
                                             : QString::fromStdString(path.string());
    EXPECT_TRUE(log.warnings().front().contains(expected)) << log.warnings().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SimpleMMFailureTest,
    ::testing::Values(FailureCase{"MissingFile", std::nullopt, ""},
                      FailureCase{"TextFile", std::string("play me\r\n"), ""},
                      FailureCase{"EmptyFile", std::string(), ""},
                      FailureCase{"NoSoundServer", goodSound, "no audio output device"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
