// Prints how quickly SimpleMM starts, restarts and stops a sound, read from a recording of the
// null sink's monitor. Run by hand under scripts/with-services.sh; it asserts nothing.
#include "EventLoop.h"
#include "FileBytes.h"
#include "MonitorRecorder.h"
#include "RecordingAnalysis.h"
#include "SimpleMM.h"
#include "SoundFixtures.h"
#include "TemporaryFolder.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <vector>

using namespace quiz;
using namespace quiz::test;

namespace {

// Collects the milliseconds of one kind of event and prints them as one line of the report.
struct Series {
    const char* name;
    std::vector<double> ms;
    void print() const
    {
        // A search that finds nothing adds no value, so a series can be empty, and front() and
        // back() need at least one element.
        if (ms.empty()) {
            std::printf("%-34s no value\n", name);
            return;
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        // For an even count this takes the upper of the two middle values: of 10, the sixth.
        std::printf("%-34s min %6.2f  median %6.2f  max %6.2f ms (n=%zu)\n", name, sorted.front(),
                    sorted[sorted.size() / 2], sorted.back(), sorted.size());
    }
};

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 22050;
    const TemporaryFolder folder;
    // Two seconds of samples outlast the 400 ms that each play is given, so a sound ends by
    // restart or stop and not by running out.
    const auto sound = noise(rate * 2, 12000, 7);
    writeFile(folder / "noise.au", auBytes(AuEncoding::Pcm16, rate, 1, bigEndian16(sound)));
    // The first 30 ms, 22050 * 30 / 1000 = 661 samples at the default rate. Multiplying first
    // matters, as 30 / 1000 is 0 in integers.
    const std::span<const std::int16_t> opening(sound.data(), rate * 30 / 1000);

    MonitorRecorder recorder("quiz_null.monitor", rate);
    // The recording has to be running before the first play, or its start could not be found
    // there.
    if (!recorder.waitForFirstBytes(std::chrono::seconds(5))) {
        std::fprintf(stderr, "parec delivered nothing\n");
        return 1;
    }
    runEventsFor(300);

    SimpleMM player;
    player.setFile(folder / "noise.au");
    runEventsFor(200);

    struct Round {
        Clock::time_point play, restart, stop;
    };
    // The rounds only note clock times; the recording is searched after finish, so the analysis
    // cannot delay the calls being timed.
    std::vector<Round> marks;
    Series playCall{"play() returns", {}}, stopCall{"stop() returns", {}};
    for (int i = 0; i < rounds; ++i) {
        Round r;
        r.play = Clock::now();
        player.play();
        playCall.ms.push_back(msSince(r.play));
        runEventsFor(400);
        r.restart = Clock::now();
        player.play();
        playCall.ms.push_back(msSince(r.restart));
        runEventsFor(400);
        r.stop = Clock::now();
        player.stop();
        stopCall.ms.push_back(msSince(r.stop));
        // Leaves a gap before the next round, so that its search for the first loud sample does
        // not meet the tail of this sound.
        runEventsFor(300);
        marks.push_back(r);
    }
    recorder.finish();

    const auto& rec = recorder.samples();
    // Each figure runs from the call to the arrival of the chunk that shows its effect, so it
    // includes parec's own delivery (a few milliseconds) and errs on the slow side.
    Series first{"play -> first sound", {}}, again{"restarting play -> opening again", {}},
        silent{"stop -> last sound", {}};
    const auto msTo = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    // A quarter second, 250 ms, is shorter than the 400 ms and 300 ms waits, so a search stops
    // short of the next call's mark.
    const std::int64_t window = rate / 4;
    for (const Round& r : marks) {
        const auto p = recorder.samplesBefore(r.play);
        if (auto s = firstLoud(rec, p, p + window))
            first.ms.push_back(msTo(r.play, recorder.arrivalOf(*s)));
        const auto q = recorder.samplesBefore(r.restart);
        // The sound is already loud at a restart, so loudness cannot show it; the noise's opening
        // has to turn up again.
        if (auto s = findPattern(rec, opening, q, q + window, 0.8))
            again.ms.push_back(msTo(r.restart, recorder.arrivalOf(*s)));
        const auto t = recorder.samplesBefore(r.stop);
        // Starts 100 ms before the stop, so there is sound to find even if none arrives after the
        // call; the figure can then be zero or negative.
        if (auto s = lastLoud(rec, t - rate / 10, t + window))
            silent.ms.push_back(msTo(r.stop, recorder.arrivalOf(*s)));
    }
    first.print();
    again.print();
    silent.print();
    playCall.print();
    stopCall.print();
    return 0;
}
