#include "MonitorRecorder.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quiz::test {

MonitorRecorder::MonitorRecorder(std::string source, int sampleRate) : m_rate(sampleRate)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string rate = "--rate=" + std::to_string(sampleRate);
    std::string device = "--device=" + source;
    std::vector<std::string> args = {"parec", "--raw", "--format=s16ne", "--channels=1", rate,
                                     "--latency-msec=2", device};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&m_pid, "parec", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error(std::string("cannot start parec: ") + std::strerror(rc));
    }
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
        const std::chrono::duration<double> recorded(double(m_bytes.size() / 2) / m_rate);
        const auto start = now - std::chrono::duration_cast<Clock::duration>(recorded);
        if (!m_start || start < *m_start)
            m_start = start;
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
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_reader.joinable())
        m_reader.join();
    m_samples.resize(m_bytes.size() / 2);
    std::memcpy(m_samples.data(), m_bytes.data(), m_samples.size() * 2);
}

std::int64_t MonitorRecorder::sampleAt(Clock::time_point t) const
{
    const double seconds = std::chrono::duration<double>(t - m_start.value()).count();
    return std::int64_t(seconds * m_rate);
}

double MonitorRecorder::msBetween(Clock::time_point t, std::int64_t sample) const
{
    return double(sample - sampleAt(t)) * 1000.0 / m_rate;
}

Clock::time_point MonitorRecorder::arrivalOf(std::int64_t sample) const
{
    const auto it = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), sample,
                                     [](std::int64_t s, const Arrival& a) { return s < a.endSample; });
    return it == m_arrivals.end() ? Clock::time_point::max() : it->at;
}

} // namespace quiz::test
