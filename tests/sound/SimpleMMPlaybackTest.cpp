// Plays into the private sound server's null sink and checks the recording of its monitor.
#include "EventLoop.h"
#include "FileBytes.h"
#include "MonitorRecorder.h"
#include "RecordingAnalysis.h"
#include "SimpleMM.h"
#include "SoundFixtures.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace quiz;
using namespace quiz::test;

namespace {

constexpr int sampleRate = 22050;
constexpr int matchMs = 30;
// Resampling to the sink's rate and back keeps noise well above this.
constexpr double minCorrelation = 0.8;
// Far more than any start, restart or stop takes; speed is measured elsewhere.
constexpr int reactionMs = 300;

class SimpleMMPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "run through scripts/with-services.sh";
        m_recorder = std::make_unique<MonitorRecorder>("quiz_null.monitor", sampleRate);
        // An idle null sink may take a couple of seconds before the monitor delivers anything.
        ASSERT_TRUE(m_recorder->waitForFirstBytes(std::chrono::seconds(10)));
        runEventsFor(200);
    }

    std::filesystem::path writeSound(const std::vector<std::int16_t>& sound)
    {
        const auto path = m_folder / "playback-noise.au";
        writeFile(path, auBytes(AuEncoding::Pcm16, sampleRate, 1, bigEndian16(sound)));
        return path;
    }

    // The first place at or after a moment, within reactionMs, where the recording matches the
    // sound from the given millisecond on.
    std::optional<std::int64_t> heardFrom(const std::vector<std::int16_t>& sound, int soundMs,
                                          std::int64_t fromSample)
    {
        const std::span<const std::int16_t> piece(sound.data() + std::size_t(soundMs) * sampleRate / 1000,
                                                  std::size_t(matchMs) * sampleRate / 1000);
        return findPattern(m_recorder->samples(), piece, fromSample, fromSample + samples(reactionMs),
                           minCorrelation);
    }

    static std::int64_t samples(int ms) { return std::int64_t(ms) * sampleRate / 1000; }

    TemporaryFolder m_folder;
    std::unique_ptr<MonitorRecorder> m_recorder;
};

// Play that does not start from the beginning, a restart that carries on instead of starting
// over, a stop that leaves sound running, or a play after stop that stays silent.
TEST_F(SimpleMMPlaybackTest, PlayRestartsFromTheBeginningAndStopSilences)
{
    const auto sound = noise(sampleRate * 2, 12000, 11);
    SimpleMM player;
    player.setFile(writeSound(sound));
    runEventsFor(200);

    const auto beforePlay = Clock::now();
    player.play();
    runEventsFor(700);
    const auto restart = Clock::now();
    player.play();
    runEventsFor(700);
    const auto stop = Clock::now();
    player.stop();
    runEventsFor(600);
    const auto playAgain = Clock::now();
    player.play();
    runEventsFor(700);
    player.stop();
    runEventsFor(200);
    m_recorder->finish();
    const auto& rec = m_recorder->samples();

    EXPECT_FALSE(firstLoud(rec, 0, m_recorder->samplesBefore(beforePlay))) << "sound before play";

    const auto first = heardFrom(sound, 0, m_recorder->samplesBefore(beforePlay));
    ASSERT_TRUE(first) << "play did not start the sound from its beginning";
    EXPECT_TRUE(heardFrom(sound, 400, *first + samples(400) - samples(10)))
        << "the sound did not play on after its beginning";

    const auto restarted = heardFrom(sound, 0, m_recorder->samplesBefore(restart));
    ASSERT_TRUE(restarted) << "a play while playing did not start the sound again";
    EXPECT_FALSE(findPattern(rec, std::span(sound).first(samples(matchMs)), *first + samples(matchMs),
                             m_recorder->samplesBefore(restart), minCorrelation))
        << "the beginning was heard again before the second play";
    EXPECT_TRUE(heardFrom(sound, 400, *restarted + samples(400) - samples(10)))
        << "after the restart the sound did not play on from its beginning";

    EXPECT_FALSE(firstLoud(rec, m_recorder->samplesBefore(stop) + samples(reactionMs),
                           m_recorder->samplesBefore(playAgain)))
        << "sound went on after stop";

    EXPECT_TRUE(heardFrom(sound, 0, m_recorder->samplesBefore(playAgain)))
        << "play after stop did not start the sound from its beginning";
}

// A sound that has played to its end and cannot be played again.
TEST_F(SimpleMMPlaybackTest, PlayAfterTheEndPlaysAgain)
{
    const auto sound = noise(sampleRate / 2, 12000, 12);
    SimpleMM player;
    player.setFile(writeSound(sound));
    runEventsFor(200);

    const auto firstPlay = Clock::now();
    player.play();
    runEventsFor(1200);
    const auto secondPlay = Clock::now();
    player.play();
    runEventsFor(700);
    m_recorder->finish();
    const auto& rec = m_recorder->samples();

    ASSERT_TRUE(heardFrom(sound, 0, m_recorder->samplesBefore(firstPlay)));
    EXPECT_FALSE(firstLoud(rec, m_recorder->samplesBefore(firstPlay) + samples(500 + reactionMs),
                           m_recorder->samplesBefore(secondPlay)))
        << "the sound did not end";
    EXPECT_TRUE(heardFrom(sound, 0, m_recorder->samplesBefore(secondPlay)))
        << "play after the end did not play the sound again";
}

// A player destroyed while the sound is ending, with the server's notices still on their way.
TEST_F(SimpleMMPlaybackTest, SurvivesDestructionAtAnyMomentOfPlayback)
{
    const auto path = writeSound(noise(sampleRate / 50, 12000, 13));
    for (int ms = 0; ms < 60; ms += 2) {
        SimpleMM player;
        player.setFile(path);
        player.play();
        runEventsFor(ms);
    }
}

} // namespace
