#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quiz {

// A whole sound decoded into memory: signed 16-bit samples, channels interleaved.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// Decodes a Sun/NeXT AU file in any encoding libsndfile reads. Throws SoundError, naming the file,
// when it is missing, unreadable, of another kind, or holds no frame.
DecodedSound decodeAu(const std::filesystem::path& path);

} // namespace quiz
