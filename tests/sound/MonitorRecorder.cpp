/*
 * Runs parec on a reader thread that gathers its output in one buffer and notes, for each chunk,
 * the sample count reached and the time. The constructor returns once the program has started, or
 * throws what starting it threw. finish() joins the thread and only then turns the bytes into
 * samples, so samples() is empty until that call. The two lookups read the arrivals without the
 * lock and therefore belong after finish() as well.
 */
#include "MonitorRecorder.h"

#include "QtProcess.h"

#include <QByteArray>
#include <QProcess>

#include <algorithm>
#include <cstring>
#include <exception>

namespace quiz::test {

MonitorRecorder::MonitorRecorder(std::string source, int sampleRate) : m_rate(sampleRate)
{
    const QStringList arguments{"--raw", "--format=s16ne", "--channels=1", "--rate=" + QString::number(sampleRate),
                                "--latency-msec=2", "--device=" + QString::fromStdString(source)};
    std::promise<void> started;
    std::future<void> start = started.get_future();
    m_reader = std::thread([this, arguments, started = std::move(started)]() mutable {
        record(arguments, std::move(started));
    });
    try {
        start.get();
    } catch (...) {
        // The destructor does not run when the constructor throws, and destroying a thread that is
        // still joinable would end the process.
        m_reader.join();
        throw;
    }
}

MonitorRecorder::~MonitorRecorder()
{
    finish();
}

// parec belongs to the thread that reads it: a QProcess is used only from the thread that made it.
void MonitorRecorder::record(const QStringList& arguments, std::promise<void> started)
{
    QProcess parec;
    parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    try {
        startProgram(parec, "parec", arguments);
    } catch (...) {
        started.set_exception(std::current_exception());
        return;
    }
    started.set_value();
    // Data wakes the wait at once; the short timeout only bounds how late a stop is seen.
    while (!m_stopping && parec.state() == QProcess::Running) {
        if (parec.waitForReadyRead(20))
            append(parec.readAllStandardOutput());
    }
    parec.terminate();
    parec.waitForFinished();
    append(parec.readAllStandardOutput());
}

void MonitorRecorder::append(const QByteArray& chunk)
{
    // Taken before the lock, so that waiting for it cannot make the chunk look later than it was.
    const auto now = Clock::now();
    if (chunk.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    m_bytes.insert(m_bytes.end(), chunk.begin(), chunk.end());
    // Samples are two bytes wide. A chunk may end inside one: after 5 bytes the count is 2, and
    // the odd byte counts with the next chunk.
    m_arrivals.push_back({std::int64_t(m_bytes.size() / 2), now});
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
    // Lets the destructor call this again after a test has done so.
    m_finished = true;
    m_stopping = true;
    if (m_reader.joinable())
        m_reader.join();
    // The thread has ended, so the bytes need no lock; an odd byte at the end is dropped.
    m_samples.resize(m_bytes.size() / 2);
    std::memcpy(m_samples.data(), m_bytes.data(), m_samples.size() * 2);
}

std::int64_t MonitorRecorder::samplesBefore(Clock::time_point t) const
{
    // With chunks ending at samples 100 and 250, a moment between their arrivals gives 100, and
    // one before the first gives 0.
    const auto it = std::partition_point(m_arrivals.begin(), m_arrivals.end(),
                                         [t](const Arrival& a) { return a.at <= t; });
    return it == m_arrivals.begin() ? 0 : std::prev(it)->endSample;
}

Clock::time_point MonitorRecorder::arrivalOf(std::int64_t sample) const
{
    // endSample is one past the chunk's last sample: with ends 100 and 250, sample 99 is in the
    // first chunk and sample 100 in the second. A sample beyond the recording gives the latest
    // possible time.
    const auto it = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), sample,
                                     [](std::int64_t s, const Arrival& a) { return s < a.endSample; });
    return it == m_arrivals.end() ? Clock::time_point::max() : it->at;
}

} // namespace quiz::test
