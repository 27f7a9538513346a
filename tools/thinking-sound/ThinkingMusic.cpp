#include "ThinkingMusic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quiz {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double twoPi = 2 * pi;

// Semitones of the eight-step figure above its root: low and high notes in turn, leaning on the
// minor third, the tritone and the minor ninth. No step repeats another's pitch, which keeps
// neighbouring notes from sounding alike.
constexpr std::array<int, 8> figure = {0, 12, 7, 15, 3, 13, 6, 11};

// Where the music stands after t seconds of its length.
double progress(double t)
{
    return std::clamp(t / thinkingMusicSeconds, 0.0, 1.0);
}

double droneHz(double t)
{
    return 55.0 * std::pow(2.0, 7.0 / 12.0 * progress(t)); // A1 up a fifth
}

double figureRootHz(double t)
{
    return 220.0 * std::pow(2.0, 9.0 / 12.0 * progress(t)); // A3 up a major sixth
}

double beatsPerMinute(double t)
{
    return 100.0 + 44.0 * progress(t);
}

// Reproducible noise for the offbeat ticks, the same with every standard library.
class Noise {
public:
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t m_state = 0x5EED;
};

struct Voice {
    double start = -1;  // seconds; negative: not sounding yet
    double hz = 0;
    bool accent = false;
};

double pluck(const Voice& v, double t)
{
    const double age = t - v.start;
    if (v.start < 0 || age < 0)
        return 0;
    const double attack = std::min(1.0, age / 0.003);
    const double decay = std::exp(-age / (v.accent ? 0.16 : 0.09));
    const double phase = twoPi * v.hz * age;
    return attack * decay * (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
}

// A low thump on every beat, like a heartbeat: its pitch falls to the drone's root, so it rises
// with the drone from beat to beat.
double thump(double start, double t)
{
    const double age = t - start;
    if (start < 0 || age < 0)
        return 0;
    const double hz = 0.8 * droneHz(start);
    const double phase = twoPi * (hz * age + hz * 0.04 * (1 - std::exp(-age / 0.04)));
    return std::min(1.0, age / 0.002) * std::exp(-age / 0.07) * std::sin(phase);
}

} // namespace

std::vector<float> thinkingMusic(int sampleRate)
{
    const auto count = std::size_t(thinkingMusicSeconds * sampleRate);
    std::vector<double> mix(count);
    Noise noise;
    // Notes and thumps ring on under the ones that follow, so none is cut off with a click.
    std::array<Voice, 4> voices;
    std::array<double, 2> beats = {-1, -1};
    double tickStart = -1;
    double stepPhase = 1.0; // the first step sounds at once
    int step = -1;
    // Three slightly detuned voices, whose beating keeps the drone's shape changing.
    constexpr std::array<double, 3> detune = {1.0, 1.0041, 0.9957};
    std::array<double, 3> dronePhase = {0, 0, 0};
    double tremoloPhase = 0;
    double tick = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        if (stepPhase >= 1.0) {
            stepPhase -= 1.0;
            ++step;
            const int semitones = figure[std::size_t(step) % figure.size()];
            voices[std::size_t(step) % voices.size()] = {t, figureRootHz(t) * std::pow(2.0, semitones / 12.0),
                                                         step % 8 == 0};
            if (step % 2 == 0)
                beats[std::size_t(step / 2) % beats.size()] = t;
            else
                tickStart = t;
        }
        stepPhase += 2.0 * beatsPerMinute(t) / 60.0 / sampleRate; // eighth notes

        // The drone: a few harmonics of a rising root and its fifth, swelling, its tremolo quickening.
        tremoloPhase += twoPi * (0.5 + 3.5 * progress(t)) / sampleRate;
        double drone = 0;
        for (std::size_t v = 0; v < detune.size(); ++v) {
            dronePhase[v] += twoPi * droneHz(t) * detune[v] / sampleRate;
            for (int k = 1; k <= 6; ++k)
                drone += (std::sin(k * dronePhase[v]) + 0.5 * std::sin(1.5 * k * dronePhase[v])) / k / 2;
        }
        const double swell = std::min(1.0, t / 1.5) * (0.35 + 0.4 * progress(t));
        drone *= swell * (0.8 + 0.2 * std::sin(tremoloPhase));

        // A short burst of filtered noise on every offbeat.
        const double tickAge = t - tickStart;
        tick = 0.6 * tick + 0.4 * noise.next();
        const double ticks = tickStart >= 0 && tickAge < 0.08 ? tick * std::exp(-tickAge / 0.008) : 0.0;

        double notes = 0;
        for (const Voice& v : voices)
            notes += pluck(v, t);
        double thumps = 0;
        for (const double b : beats)
            thumps += thump(b, t);
        mix[i] = 0.22 * drone + 0.45 * notes + 0.7 * thumps + 0.25 * ticks;
    }

    const double fadeSeconds = 0.4;
    double peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double left = thinkingMusicSeconds - double(i) / sampleRate;
        mix[i] *= std::min(1.0, left / fadeSeconds);
        peak = std::max(peak, std::abs(mix[i]));
    }
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = float(mix[i] / peak * 0.85);
    return out;
}

} // namespace quiz
