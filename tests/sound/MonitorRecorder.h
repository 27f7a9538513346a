#pragma once

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quiz::test {

using Clock = std::chrono::steady_clock;

// Records the null sink's monitor with parec in a thread of its own and notes when each chunk
// arrived. What had arrived before a call was made before it, so whatever the call causes can
// only show after those samples.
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
    // How many samples had arrived by a moment.
    std::int64_t samplesBefore(Clock::time_point t) const;
    // When the chunk holding a sample arrived: a bound from above on when the server played it.
    Clock::time_point arrivalOf(std::int64_t sample) const;

private:
    void record(const QStringList& arguments, std::promise<void> started);
    void append(const QByteArray& chunk);

    int m_rate;
    std::atomic<bool> m_stopping = false;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<char> m_bytes;
    struct Arrival {
        std::int64_t endSample;
        Clock::time_point at;
    };
    std::vector<Arrival> m_arrivals;
    std::vector<std::int16_t> m_samples;
    bool m_finished = false;
};

} // namespace quiz::test
