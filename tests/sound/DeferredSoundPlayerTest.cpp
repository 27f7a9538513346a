// The game's player must keep the sound stack out of the process until it is asked for, still
// play from the very beginning however early it is asked, and only go silent when the module beside
// the game is missing or does not fit. This binary links no sound library itself.
#include "DeferredSoundPlayer.h"
#include "EventLoop.h"
#include "FileBytes.h"
#include "MonitorRecorder.h"
#include "NamedCase.h"
#include "RecordingAnalysis.h"
#include "SoundFixtures.h"
#include "TemporaryFolder.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <link.h>

using namespace quiz;
using namespace quiz::test;

namespace {

constexpr int sampleRate = 22050;

// Which of the libraries behind the sound module the process has loaded.
std::vector<std::string> soundLibrariesLoaded()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &names);
    std::vector<std::string> found;
    for (const char* library : {"libQt6Multimedia.", "libsndfile.", "libpulse."})
        if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(library) != n.npos; }))
            found.push_back(library);
    return found;
}

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct LoadCase {
    const char* name;
    bool prepareFirst; // prepare() as when the player nears Start; otherwise play() is the first call
};

using test::PrintTo;

class DeferredLoadTest : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "run through scripts/with-services.sh";
        // A module once loaded stays loaded.
        if (!soundLibrariesLoaded().empty())
            GTEST_SKIP() << "needs a process of its own (ctest runs each case alone)";
    }
};

// A player that loads the sound stack at construction or setFile, never loads it, or (when Start
// comes before the load) loses the opening of the sound.
TEST_P(DeferredLoadTest, LoadsOnlyWhenAskedAndPlaysFromTheBeginning)
{
    const TemporaryFolder folder;
    const auto sound = noise(sampleRate * 2, 12000, 21);
    writeFile(folder / "deferred.au", auBytes(AuEncoding::Pcm16, sampleRate, 1, bigEndian16(sound)));
    MonitorRecorder recorder("quiz_null.monitor", sampleRate);
    ASSERT_TRUE(recorder.waitForFirstBytes(std::chrono::seconds(10)));
    WarningLog log("quiz.sound");

    DeferredSoundPlayer player(SOUND_MODULE);
    player.setFile(folder / "deferred.au");
    player.stop();
    runEventsFor(100);
    EXPECT_TRUE(soundLibrariesLoaded().empty()) << "loaded before it was needed";
    if (GetParam().prepareFirst) {
        const auto beforeLoad = Clock::now();
        player.prepare();
        std::printf("[ figures  ] prepare() took %.2f ms\n", msSince(beforeLoad));
        EXPECT_EQ(soundLibrariesLoaded().size(), 3u) << "prepare() did not load the sound stack";
        runEventsFor(200);
    }

    const auto beforePlay = Clock::now();
    player.play();
    std::printf("[ figures  ] play() returned after %.2f ms\n", msSince(beforePlay));
    runEventsFor(600);
    player.stop();
    runEventsFor(100);
    recorder.finish();

    const std::int64_t from = recorder.samplesBefore(beforePlay);
    const std::span<const std::int16_t> opening(sound.data(), sampleRate * 30 / 1000);
    EXPECT_TRUE(findPattern(recorder.samples(), opening, from, from + sampleRate * 300 / 1000, 0.8))
        << "the sound did not start from its beginning";
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moments, DeferredLoadTest,
                         ::testing::Values(LoadCase{"PreparedNearStart", true},
                                           LoadCase{"StartBeforeTheLoad", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnfitCase {
    const char* name;
    std::filesystem::path module;
    std::optional<std::string> bytes; // written to the module's path first, when given
    const char* warningNames;         // what the warning must mention
};

class UnfitModuleTest : public ::testing::TestWithParam<UnfitCase> {};

// A module that cannot serve and crashes the game, holds it up, warns on every call or not at all,
// or a bare name that lets the library search path pick some other file.
TEST_P(UnfitModuleTest, WarnsOnceAndStaysSilent)
{
    const UnfitCase& c = GetParam();
    const TemporaryFolder folder;
    std::filesystem::path module = c.module;
    if (c.bytes) {
        module = folder / c.module;
        writeFile(module, *c.bytes);
    }
    writeFile(folder / "unfit.au", auBytes(AuEncoding::Pcm16, 8000, 1, bigEndian16(noise(8000, 9000, 3))));

    WarningLog log("quiz.sound");
    DeferredSoundPlayer player(module);
    player.setFile(folder / "unfit.au");
    player.prepare();
    player.play();
    player.stop();
    player.prepare();
    player.play();
    runEventsFor(50);

    ASSERT_EQ(log.warnings().size(), 1) << log.warnings().join(" | ").toStdString();
    EXPECT_TRUE(log.warnings().front().contains(QString::fromUtf8(c.warningNames)))
        << log.warnings().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Modules, UnfitModuleTest,
    ::testing::Values(UnfitCase{"Missing", "/nonexistent/quiztycoon-sound.so", std::nullopt,
                                "/nonexistent/quiztycoon-sound.so"},
                      UnfitCase{"NotASharedObject", "text.so", std::string("not code\r\n"), "text.so"},
                      UnfitCase{"Empty", "empty.so", std::string(), "empty.so"},
                      UnfitCase{"WithoutEntryPoint", MODULE_WITHOUT_ENTRY, std::nullopt, MODULE_WITHOUT_ENTRY},
                      UnfitCase{"EntryMakesNothing", MODULE_MAKING_NOTHING, std::nullopt, MODULE_MAKING_NOTHING},
                      UnfitCase{"NoFolder", "libm.so.6", std::nullopt, "libm.so.6"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
