// Writes the game's thinking music, "zedovuzu.au", to the path it is given.
#include "ThinkingMusic.h"

#include <sndfile.hh>

#include <cstdio>

int main(int argc, char** argv)
{
    // Exit status 2 means wrong usage, 1 a failed open or write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.au\n", argv[0]);
        return 2;
    }
    // Synthesis and file header share this rate; if they differed, pitch and tempo would shift.
    constexpr int sampleRate = 22050;
    const std::vector<float> music = quiz::thinkingMusic(sampleRate);
    SndfileHandle file(argv[1], SFM_WRITE, SF_FORMAT_AU | SF_FORMAT_PCM_16, 1, sampleRate);
    if (file.error() != SF_ERR_NO_ERROR) {
        std::fprintf(stderr, "%s: %s\n", argv[1], file.strError());
        return 1;
    }
    // In mono a frame is one sample, so music.size() counts frames.
    if (file.writef(music.data(), sf_count_t(music.size())) != sf_count_t(music.size())) {
        std::fprintf(stderr, "%s: %s\n", argv[1], file.strError());
        return 1;
    }
    return 0;
}
