/*
 * Runs a step in the background and hands over its row before the slower folder sync, so the
 * reader does not wait for the disk.
 */
#include "BackgroundRotation.h"

#include <chrono>
#include <exception>
#include <filesystem>

namespace quiz {

BackgroundRotation::BackgroundRotation(Step step)
    : m_result(m_promise.get_future()),
      m_worker(std::async(std::launch::async | std::launch::deferred, [this, step = std::move(step)] { run(step); }))
{
}

std::int16_t BackgroundRotation::startRow()
{
    // A deferred task has no thread and would never fulfil the promise, so it is run here.
    if (m_worker.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
        m_worker.wait();
    return m_result.get();
}

void BackgroundRotation::run(const Step& step)
{
    std::filesystem::path folder;
    try {
        // Only notes the folder; the sync follows once the result is out.
        m_promise.set_value(step([&folder](const std::filesystem::path& renamedIn) { folder = renamedIn; }));
    } catch (...) {
        m_promise.set_exception(std::current_exception());
        return;
    }
    if (!folder.empty())
        fileio::syncFolder(folder);
}

} // namespace quiz
