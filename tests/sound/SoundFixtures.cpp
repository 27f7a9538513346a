/*
 * Builds test sounds in memory: repeatable noise, its big-endian bytes, and an .au file around
 * them. The three are meant to be chained, from samples to bytes to file.
 */
#include "SoundFixtures.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace quiz::test {

namespace {

void put32(std::string& out, std::uint32_t v)
{
    // Highest byte first: 22050 is 0x5622 and becomes 00 00 56 22.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((v >> shift) & 0xFF));
}

} // namespace

std::string auBytes(AuEncoding encoding, std::uint32_t sampleRate, std::uint32_t channels,
                    const std::string& data, std::optional<std::uint32_t> claimedSize)
{
    std::string out = ".snd";
    // The data offset: the four magic bytes and five 32-bit fields make 24.
    put32(out, 24);
    // A claimed size replaces the real one in the header only; the data stays whole.
    put32(out, claimedSize.value_or(std::uint32_t(data.size())));
    put32(out, std::uint32_t(encoding));
    put32(out, sampleRate);
    put32(out, channels);
    return out + data;
}

std::string bigEndian16(const std::vector<std::int16_t>& samples)
{
    std::string out;
    for (const std::int16_t s : samples) {
        // The unsigned cast keeps the bit pattern of negative samples: -2 becomes FF FE.
        out.push_back(char((std::uint16_t(s) >> 8) & 0xFF));
        out.push_back(char(std::uint16_t(s) & 0xFF));
    }
    return out;
}

std::vector<std::int16_t> noise(std::size_t count, std::int16_t amplitude, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> white(0.0, 1.0);
    // Two passes of a one-pole low-pass at about a tenth of the sample rate.
    constexpr double keep = 0.55;
    std::vector<double> smooth(count);
    double a = 0, b = 0, peak = 0;
    for (auto& s : smooth) {
        a = keep * a + (1 - keep) * white(random);
        b = keep * b + (1 - keep) * a;
        s = b;
        // The peak is known only after the whole run, so scaling waits for a second loop, where
        // the loudest sample lands on the amplitude.
        peak = std::max(peak, std::abs(b));
    }
    std::vector<std::int16_t> out;
    out.reserve(count);
    for (const double s : smooth)
        out.push_back(std::int16_t(std::lrint(s / peak * amplitude)));
    return out;
}

} // namespace quiz::test
