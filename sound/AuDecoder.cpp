#include "AuDecoder.h"

#include "SoundError.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <string>

namespace quiz {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& why)
{
    throw SoundError("cannot play \"" + path.string() + "\": " + why);
}

} // namespace

DecodedSound decodeAu(const std::filesystem::path& path)
{
    SndfileHandle file(path.string());
    if (file.error() != SF_ERR_NO_ERROR)
        fail(path, file.strError());
    // libsndfile falls back on the name and opens any "*.au" it cannot parse as headerless
    // 8 kHz mu-law, so a text or empty file would "decode"; only a real AU header counts.
    if ((file.format() & SF_FORMAT_TYPEMASK) != SF_FORMAT_AU)
        fail(path, "not a Sun/NeXT AU sound file");
    if (file.channels() < 1 || file.samplerate() < 1)
        fail(path, "no channels or no sample rate in the header");
    if (file.frames() < 1)
        fail(path, "holds no sound");

    DecodedSound sound;
    sound.sampleRate = file.samplerate();
    sound.channels = file.channels();
    // Read as float, which libsndfile scales alike for every encoding; read as short, float
    // files would come out unscaled, all but silent.
    std::vector<float> samples(std::size_t(file.frames()) * std::size_t(sound.channels));
    // A header may claim more data than the file holds; keep what is really there.
    const sf_count_t read = file.readf(samples.data(), file.frames());
    if (read < 1)
        fail(path, "holds no sound");
    samples.resize(std::size_t(read) * std::size_t(sound.channels));
    sound.samples.reserve(samples.size());
    for (const float s : samples)
        sound.samples.push_back(std::int16_t(std::clamp(std::lrint(s * 32768.0f), -32768L, 32767L)));
    return sound;
}

} // namespace quiz
