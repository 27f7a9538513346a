#include "AuDecoder.h"

#include "SoundError.h"
#include "Utf8Path.h"

#include <sndfile.hh>

#include <algorithm>
#include <string>

namespace quiz {

namespace {

// Rounds half away from zero in plain arithmetic: a library rounding call per sample is most of
// the decode's time.
std::int16_t toSample(float value)
{
    const float scaled = std::clamp(value * 32768.0f, -32768.0f, 32767.0f);
    return std::int16_t(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& why)
{
    throw SoundError("cannot play \"" + platform::utf8Of(path) + "\": " + why);
}

} // namespace

DecodedSound decodeAu(const std::filesystem::path& path)
{
    // The system's own form of the name: wide on Windows, where libsndfile takes it so.
    SndfileHandle file(path.c_str());
    if (file.error() != SF_ERR_NO_ERROR)
        fail(path, file.strError());
    // libsndfile falls back on the name and opens any "*.au" it cannot parse as headerless
    // 8 kHz mu-law, so a text or empty file would "decode"; only a real AU header counts.
    if ((file.format() & SF_FORMAT_TYPEMASK) != SF_FORMAT_AU)
        fail(path, "not a Sun/NeXT AU sound file");
    if (file.channels() < 1 || file.samplerate() < 1)
        fail(path, "no channels or no sample rate in the header");

    DecodedSound sound;
    sound.sampleRate = file.samplerate();
    sound.channels = file.channels();
    // Read as float, which libsndfile scales alike for every encoding (read as short, float files
    // come out unscaled, all but silent). Read in pieces until the data ends: a header may claim
    // more than the file holds.
    if (file.frames() > 0)
        sound.samples.reserve(std::size_t(file.frames()) * std::size_t(sound.channels));
    constexpr sf_count_t pieceFrames = 4096;
    std::vector<float> piece(std::size_t(pieceFrames) * std::size_t(sound.channels));
    while (const sf_count_t frames = file.readf(piece.data(), pieceFrames)) {
        const auto end = piece.begin() + std::ptrdiff_t(frames * sound.channels);
        for (auto it = piece.begin(); it != end; ++it)
            sound.samples.push_back(toSample(*it));
    }
    if (sound.samples.empty())
        fail(path, "holds no sound");
    return sound;
}

} // namespace quiz
