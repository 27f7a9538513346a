#pragma once

#include "ChildProcess.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quiz::test {

using Clock = std::chrono::steady_clock;

// Records the null sink's monitor with parec in a thread of its own and notes when each chunk
// arrived, so a moment on the steady clock can be turned into a sample of the recording.
class MonitorRecorder {
public:
    MonitorRecorder(std::string source, int sampleRate);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // True once parec delivered its first bytes within the given time.
    bool waitForFirstBytes(std::chrono::milliseconds timeout);
    // Ends parec; afterwards samples() and the conversions below see the whole recording.
    void finish();

    const std::vector<std::int16_t>& samples() const { return m_samples; }
    int sampleRate() const { return m_rate; }
    // The sample that was being recorded at a moment. Chunks only ever arrive late, so the
    // earliest arrival against its sample count bounds the recording's start from above.
    std::int64_t sampleAt(Clock::time_point t) const;
    double msBetween(Clock::time_point t, std::int64_t sample) const;
    // When the chunk holding a sample reached us: a bound from above on when it was played.
    Clock::time_point arrivalOf(std::int64_t sample) const;

private:
    void readLoop(int fd);

    int m_rate;
    std::unique_ptr<ChildProcess> m_parec;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<char> m_bytes;
    struct Arrival {
        std::int64_t endSample;
        Clock::time_point at;
    };
    std::vector<Arrival> m_arrivals;
    std::vector<std::int16_t> m_samples;
    std::optional<Clock::time_point> m_start;
    bool m_finished = false;
};

} // namespace quiz::test
