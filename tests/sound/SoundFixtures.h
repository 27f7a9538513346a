#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

// AU encodings as numbered in the file header.
enum class AuEncoding : std::uint32_t { MuLaw = 1, Pcm8 = 2, Pcm16 = 3, Pcm24 = 4, Pcm32 = 5, Float = 6, ALaw = 27 };

// The bytes of an AU file: 24-byte big-endian header, then data. The header's data size is the
// real one unless claimedSize says otherwise.
std::string auBytes(AuEncoding encoding, std::uint32_t sampleRate, std::uint32_t channels,
                    const std::string& data, std::optional<std::uint32_t> claimedSize = {});
std::string bigEndian16(const std::vector<std::int16_t>& samples);

// Reproducible noise: every stretch of it differs from every other, so a recording can be
// matched against it. Kept below a tenth of the sample rate, so that a recording shifted by part
// of a sample through resampling still matches it closely.
std::vector<std::int16_t> noise(std::size_t count, std::int16_t amplitude, std::uint32_t seed);

} // namespace quiz::test
