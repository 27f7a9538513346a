// Checks the thinking music the build writes beside the game.
#include "AuDecoder.h"
#include "RecordingAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace quiz;
using namespace quiz::test;

namespace {

class ThinkingSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sound = decodeAu(ZEDOVUZU_PATH); }
    static std::size_t samples(double seconds) { return std::size_t(seconds * s_sound.sampleRate); }
    static std::span<const std::int16_t> piece(double fromSeconds, double seconds)
    {
        return std::span(s_sound.samples).subspan(samples(fromSeconds), samples(seconds));
    }
    static inline DecodedSound s_sound;
};

// A build that writes a sound the game's player rejects, or one far from the length it should have.
TEST_F(ThinkingSoundTest, IsAboutTwentySecondsOfMonoSound)
{
    EXPECT_EQ(s_sound.channels, 1);
    EXPECT_TRUE(s_sound.sampleRate == 8000 || s_sound.sampleRate == 22050) << s_sound.sampleRate;
    const double seconds = double(s_sound.frames()) / s_sound.sampleRate;
    EXPECT_GT(seconds, 18.0);
    EXPECT_LT(seconds, 22.0);
}

// Stretches of silence (the player would seem to have stopped) or clipped, distorted peaks.
TEST_F(ThinkingSoundTest, SoundsThroughoutWithoutClipping)
{
    const double quarter = 0.25;
    const double seconds = double(s_sound.frames()) / s_sound.sampleRate;
    for (double at = 0; at + quarter <= seconds - 0.5; at += quarter) {
        double energy = 0;
        for (const std::int16_t s : piece(at, quarter))
            energy += double(s) * s;
        EXPECT_GT(std::sqrt(energy / double(samples(quarter))), 500.0) << "quiet at " << at << " s";
    }
    const auto [low, high] = std::minmax_element(s_sound.samples.begin(), s_sound.samples.end());
    EXPECT_GT(*low, -32768);
    EXPECT_LT(*high, 32767);
}

// Every fourth sample, each the mean of four: enough of the music to compare, a sixteenth of the work.
std::vector<std::int16_t> quarterRate(const std::vector<std::int16_t>& samples)
{
    std::vector<std::int16_t> out;
    for (std::size_t i = 0; i + 4 <= samples.size(); i += 4)
        out.push_back(std::int16_t((samples[i] + samples[i + 1] + samples[i + 2] + samples[i + 3]) / 4));
    return out;
}

// A sound that repeats itself, so that hearing a piece of it does not tell where it is; above all
// its opening, by which a restart is recognised.
TEST_F(ThinkingSoundTest, NoMomentSoundsLikeAnother)
{
    const auto music = quarterRate(s_sound.samples);
    const auto rate = std::int64_t(s_sound.sampleRate / 4);
    const std::int64_t window = rate / 5, away = rate / 2;
    for (const int second : {0, 4, 8, 12, 16}) {
        const std::int64_t at = second * rate;
        const auto piece = std::span(music).subspan(std::size_t(at), std::size_t(window));
        const double elsewhere = std::max(bestCorrelation(music, piece, 0, at - away),
                                          bestCorrelation(music, piece, at + away, std::int64_t(music.size())));
        EXPECT_LT(elsewhere, second == 0 ? 0.6 : 0.8) << "the piece at " << second << " s recurs";
    }
}

} // namespace
