#pragma once

#include "FileReplacement.h"

#include <cstdint>
#include <functional>
#include <future>

namespace quiz {

// The rotation step on a worker of its own, begun when this is made, so that its disk work
// overlaps the window's construction. startRow() waits for the step and returns its StartRow or
// throws what it threw; the worker then syncs the folder the step handed over, which no frame
// waits for. Where no thread can be had, startRow() runs the step itself. Joined on destruction.
class BackgroundRotation {
public:
    using Step = std::function<std::int16_t(const fileio::FolderSync& syncLater)>;
    explicit BackgroundRotation(Step step);
    BackgroundRotation(const BackgroundRotation&) = delete;
    BackgroundRotation& operator=(const BackgroundRotation&) = delete;

    std::int16_t startRow();

private:
    void run(const Step& step);

    std::promise<std::int16_t> m_promise;
    std::future<std::int16_t> m_result;
    std::future<void> m_worker;   // last: destroyed, and so joined, first
};

} // namespace quiz
