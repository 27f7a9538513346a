/*
 * Feeds decodeAu() small files built in memory and checks the sample rate, channel count and
 * 16-bit samples it returns. One table holds both the good files and the bad ones, and an empty
 * sample list marks a case that must end in a SoundError naming the file. The fixture writes each
 * case's bytes to a temporary folder first, because the decoder takes a path. A separate test
 * covers a path where no file exists.
 */
#include "AuDecoder.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "SoundError.h"
#include "SoundFixtures.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quiz;
using namespace quiz::test;

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples; // empty: decoding must fail
};

using test::PrintTo;

// Highest byte first, as AU files store numbers: 0x3F000000 becomes the bytes 3F 00 00 00.
std::string fourBytesBigEndian(std::uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The length is given because the data begins with a zero byte, at which a plain C string would
// end.
const std::string validMuLaw = auBytes(AuEncoding::MuLaw, 8000, 1, std::string("\x00\x80\xFF\x7F", 4));

std::vector<DecodeCase> cases()
{
    // Expected values are on the 16-bit scale. The 8-bit byte 0x40 is 64, and 64 * 256 = 16384;
    // the wider integers keep their top 16 bits, so 0x40000000 gives 0x4000 = 16384; the float
    // 0x3F000000 is 0.5, and 0.5 * 32768 = 16384. Mu-law has two codes for zero, 0xFF and 0x7F,
    // while A-law has none: its smallest steps are 8 and -8.
    return {
        {"MuLaw", validMuLaw, 8000, 1, {-32124, 32124, 0, 0}},
        {"ALaw", auBytes(AuEncoding::ALaw, 8000, 1, std::string("\xD5\x55\x2A", 3)), 8000, 1,
         {8, -8, -32256}},
        {"Pcm16Stereo", auBytes(AuEncoding::Pcm16, 22050, 2, bigEndian16({1, -2, 32767, -32768})),
         22050, 2, {1, -2, 32767, -32768}},
        {"Pcm8", auBytes(AuEncoding::Pcm8, 11025, 1, std::string("\x40\xC0", 2)), 11025, 1,
         {16384, -16384}},
        {"Pcm24", auBytes(AuEncoding::Pcm24, 44100, 1, std::string("\x40\x00\x00\xC0\x00\x00", 6)),
         44100, 1, {16384, -16384}},
        {"Pcm32", auBytes(AuEncoding::Pcm32, 48000, 1, fourBytesBigEndian(0x40000000)), 48000, 1,
         {16384}},
        {"Float", auBytes(AuEncoding::Float, 8000, 1, fourBytesBigEndian(0x3F000000)), 8000, 1,
         {16384}},
        // A header that claims more than the file holds: what is there still plays.
        {"ClaimsMoreThanItHas", auBytes(AuEncoding::Pcm16, 8000, 1, bigEndian16({5, 6, 7}), 4000),
         8000, 1, {5, 6, 7}},
        {"HeaderCutShort", validMuLaw.substr(0, 14), 0, 0, {}},
        {"HeaderOnlyMagic", ".snd", 0, 0, {}},
        {"TextFile", "These are not the sounds you are looking for.\n", 0, 0, {}},
        {"Empty", "", 0, 0, {}},
        {"NoFrames", auBytes(AuEncoding::Pcm16, 8000, 1, ""), 0, 0, {}},
        {"WaveFile", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0'), 0, 0, {}},
    };
}

class AuDecoderTest : public ::testing::TestWithParam<DecodeCase> {
protected:
    // Named ".au" on purpose: libsndfile treats unknown "*.au" content as headerless mu-law.
    std::filesystem::path write(const std::string& bytes)
    {
        const auto path = m_folder / (std::string("decode-") + GetParam().name + ".au");
        writeFile(path, bytes);
        return path;
    }

    // GoogleTest makes a new fixture for each case, so each one gets an empty folder, removed when
    // the case ends.
    TemporaryFolder m_folder;
};

// A file decoded as the wrong kind, wrong values, or a bad file accepted as sound.
TEST_P(AuDecoderTest, DecodesRealAuFilesAndRejectsTheRest)
{
    const DecodeCase& c = GetParam();
    const auto path = write(c.bytes);
    // The rate and channel count of a failing case are never looked at, hence the zeros in the
    // table.
    if (c.samples.empty()) {
        try {
            decodeAu(path);
            // FAIL() records the failure and returns from the test. An exception of another type
            // isn't caught here and fails the test too.
            FAIL() << "decoded a file that is no AU sound";
        } catch (const SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
        return;
    }
    const DecodedSound sound = decodeAu(path);
    EXPECT_EQ(sound.sampleRate, c.sampleRate);
    EXPECT_EQ(sound.channels, c.channels);
    EXPECT_EQ(sound.samples, c.samples);
    // A frame is one sample per channel: the stereo case has 4 samples and so 2 frames.
    EXPECT_EQ(sound.frames(), c.samples.size() / std::size_t(c.channels));
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, AuDecoderTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file must be reported as such, naming it, not crash or decode to nothing.
TEST(AuDecoderMissing, NamesTheMissingFile)
{
    // The folder does exist, so the file itself is the only thing missing.
    const TemporaryFolder folder;
    const auto path = folder / "no-such-sound.au";
    try {
        decodeAu(path);
        FAIL() << "decoded a missing file";
    } catch (const SoundError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-sound.au"), std::string::npos) << e.what();
    }
}

} // namespace
