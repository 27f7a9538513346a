#include "MonitorRecorder.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace quiz::test {

MonitorRecorder::MonitorRecorder(std::string source, int sampleRate) : m_rate(sampleRate)
{
    int fds[2];
    // Close-on-exec, so only parec (through its stdout) holds the write end.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    try {
        m_parec = std::make_unique<ChildProcess>(
            Command{{"parec", "--raw", "--format=s16ne", "--channels=1", "--rate=" + std::to_string(sampleRate),
                     "--latency-msec=2", "--device=" + source}},
            fds[1]);
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    close(fds[1]);
    m_reader = std::thread([this, fd = fds[0]] { readLoop(fd); });
}

MonitorRecorder::~MonitorRecorder()
{
    finish();
}

void MonitorRecorder::readLoop(int fd)
{
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        const auto now = Clock::now();
        if (n <= 0)
            break;
        std::lock_guard lock(m_mutex);
        m_bytes.insert(m_bytes.end(), buffer, buffer + n);
        m_arrivals.push_back({std::int64_t(m_bytes.size() / 2), now});
    }
    close(fd);
}

bool MonitorRecorder::waitForFirstBytes(std::chrono::milliseconds timeout)
{
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_bytes.empty())
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void MonitorRecorder::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_parec->kill(SIGTERM);
    if (m_reader.joinable())
        m_reader.join();
    m_samples.resize(m_bytes.size() / 2);
    std::memcpy(m_samples.data(), m_bytes.data(), m_samples.size() * 2);
}

std::int64_t MonitorRecorder::samplesBefore(Clock::time_point t) const
{
    const auto it = std::partition_point(m_arrivals.begin(), m_arrivals.end(),
                                         [t](const Arrival& a) { return a.at <= t; });
    return it == m_arrivals.begin() ? 0 : std::prev(it)->endSample;
}

Clock::time_point MonitorRecorder::arrivalOf(std::int64_t sample) const
{
    const auto it = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), sample,
                                     [](std::int64_t s, const Arrival& a) { return s < a.endSample; });
    return it == m_arrivals.end() ? Clock::time_point::max() : it->at;
}

} // namespace quiz::test
