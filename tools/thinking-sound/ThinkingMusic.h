#pragma once

#include <vector>

namespace quiz {

// About twenty seconds of tense "thinking" music, mono, in [-1, 1]: a pulsing figure that speeds
// up and climbs over a slowly rising drone. Pitch and tempo never stand still, so no two moments
// of it sound alike. The same rate always gives the same samples.
std::vector<float> thinkingMusic(int sampleRate);

constexpr double thinkingMusicSeconds = 20.0;

} // namespace quiz
